#include "engine/raising.h"

#include "base/config.h"
#include "base/log.h"
#include "engine/frontWindow.h"

#include <QLocalSocket>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace torvela {
namespace {

constexpr auto shownAnswer = "raised\n";
constexpr auto notShownAnswer = "not shown\n";

/// Where only the user may reach: the desktop's runtime folder when it is theirs alone, else the checked
/// documents themselves, reached through their descriptor so that the length of their path doesn't count
/// against a socket address's 108 bytes.
QByteArray callAddress(const OwnFolder& documents)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray inRuntime = runtime + "/torvela-" + documents.identity().toLatin1() + ".socket";
    struct stat folder {};
    if (runtime.startsWith('/') && inRuntime.size() < qsizetype(sizeof(sockaddr_un::sun_path)) &&
        stat(runtime.constData(), &folder) == 0 && S_ISDIR(folder.st_mode) && folder.st_uid == geteuid() &&
        (folder.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return inRuntime;
    return "/proc/self/fd/" + QByteArray::number(documents.descriptor()) + "/raise.socket";
}

sockaddr_un addressOf(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size());
    return address;
}

bool isOwnUser(int socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

} // namespace

RaisingOnCall::RaisingOnCall(const OwnFolder& documents, QWidget& window)
{
    const QByteArray path = callAddress(documents);
    const sockaddr_un address = addressOf(path);
    // The documents are held, so a socket at this name was left by a run that was killed. Removing a name
    // never follows it.
    unlink(path.constData());
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    constexpr int waiting = 16;
    if (listener < 0 || bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, waiting) != 0 || !m_server.listen(listener)) {
        const int error = errno;
        if (listener >= 0 && !m_server.isListening())
            close(listener);
        logError("a second start can't bring this window to the front: " + QString(std::strerror(error)));
        return;
    }
    QObject::connect(&m_server, &QLocalServer::newConnection, &window, [this, &window] {
        while (QLocalSocket* call = m_server.nextPendingConnection()) {
            QObject::connect(call, &QLocalSocket::disconnected, call, &QObject::deleteLater);
            if (isOwnUser(int(call->socketDescriptor())))
                answer(*call, window);
            else
                call->disconnectFromServer();
        }
    });
}

/// Once the window is seen active, or after a while in which the desktop didn't make it so.
void RaisingOnCall::answer(QLocalSocket& call, QWidget& window)
{
    bringToFront(window);
    constexpr int everyMs = 50;
    constexpr int looks = 30;
    auto* looking = new QTimer(&call);
    looking->setInterval(everyMs);
    QObject::connect(looking, &QTimer::timeout, &call, [&call, &window, looking, left = looks]() mutable {
        const bool shown = isInFront(window);
        if (!shown && --left > 0)
            return;
        looking->stop();
        call.write(shown ? shownAnswer : notShownAnswer);
        call.disconnectFromServer();
    });
    looking->start();
}

Raised callToRaise(const QString& documents)
{
    constexpr int waitMs = 4000;
    try {
        const OwnFolder folder(documents);
        QLocalSocket call;
        call.connectToServer(QFile::decodeName(callAddress(folder)));
        if (!call.waitForConnected(waitMs) || !isOwnUser(int(call.socketDescriptor())))
            return Raised::noAnswer;
        while (!call.canReadLine() && call.waitForReadyRead(waitMs)) {
        }
        const QByteArray said = call.readLine();
        return said == shownAnswer      ? Raised::shown
               : said == notShownAnswer ? Raised::notShown
                                        : Raised::noAnswer;
    } catch (const StartError&) {
        return Raised::noAnswer;
    }
}

} // namespace torvela
