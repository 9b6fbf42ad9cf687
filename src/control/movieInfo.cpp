#include "control/movieInfo.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace torvela {
namespace {

QString protocolFor(const SystemInfo& system)
{
    return system.isAndroid() && system.androidApiLevel <= 20 ? "http" : "https";
}

QByteArray field(const QByteArray& name, const QString& value)
{
    return name + '=' + QUrl::toPercentEncoding(value);
}

} // namespace

HttpRequest movieInfoRequest(const Config::Video& service, const QString& identifier,
                             const SystemInfo& system)
{
    const QByteArrayList form{field("vdgid", service.account), field("pass", service.password),
                              field("hash", identifier), field("protocol", protocolFor(system)),
                              field("device", "auto")};
    return {.method = "POST",
            .url = service.url + "/system/user/media/rawinfo4client.php?",
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept-Language", "en-US"}},
            .body = form.join('&')};
}

std::optional<QUrl> playbackAddress(const HttpResponse& reply, const SystemInfo& system)
{
    const QString protocol = protocolFor(system);
    const QUrl address(QJsonDocument::fromJson(reply.body)["files"][0]["urls"][protocol].toString());
    if (!reply.succeeded() || address.scheme() != protocol || address.host().isEmpty())
        return std::nullopt;
    return address;
}

} // namespace torvela
