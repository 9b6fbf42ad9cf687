#include "engine/probe.h"

#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QUrl>

#include <future>
#include <netdb.h>
#include <thread>

namespace torvela {
namespace {

QList<QHostAddress> resolve(const QByteArray& host)
{
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.constData(), nullptr, &hints, &found) != 0)
        return {};
    QList<QHostAddress> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next)
        addresses.append(QHostAddress(entry->ai_addr));
    freeaddrinfo(found);
    return addresses;
}

/// A look-up can't be cut short, so it runs on a thread that is left to itself when it takes too long.
QList<QHostAddress> resolveWithin(const QString& host, std::chrono::milliseconds limit)
{
    if (const QHostAddress address(host); !address.isNull())
        return {address};
    std::packaged_task lookUp([name = QUrl::toAce(host)] { return resolve(name); });
    auto addresses = lookUp.get_future();
    std::thread(std::move(lookUp)).detach();
    return addresses.wait_for(limit) == std::future_status::ready ? addresses.get() : QList<QHostAddress>();
}

} // namespace

bool probe(const QString& host, int port, std::chrono::milliseconds limit)
{
    if (host.isEmpty())
        return false;
    const QDeadlineTimer deadline(limit);
    for (QList<QHostAddress> addresses = resolveWithin(host, limit); !addresses.isEmpty();) {
        QTcpSocket socket;
        socket.setProxy(QNetworkProxy::NoProxy);
        socket.connectToHost(addresses.takeFirst(), port);
        // An address that swallows the attempt must leave time for the others.
        if (socket.waitForConnected(deadline.remainingTime() / (addresses.isEmpty() ? 1 : 2)))
            return true;
    }
    return false;
}

} // namespace torvela
