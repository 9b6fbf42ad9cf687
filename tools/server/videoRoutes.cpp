#include "server/exchange.h"
#include "server/routes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace torvela::server {
namespace {

using httplib::ContentReader;
using httplib::Request;
using httplib::Response;

constexpr qint64 maxFormBytes = 4096;
constexpr auto identifier = "[A-Za-z0-9_-]{12}";

/// Only an "https" address is given, since this server speaks nothing else.
std::string movieInfo(const QString& address)
{
    const QJsonObject file{{"urls", QJsonObject{{"https", address}}}};
    return QJsonDocument(QJsonObject{{"files", QJsonArray{file}}}).toJson().toStdString();
}

void answerForm(QByteArray body, const QString& host, const Config::Video& account, Response& response)
{
    const QUrlQuery form(QString::fromUtf8(body.replace('+', "%20")));
    const auto field = [&form](const char* name) {
        return form.queryItemValue(name, QUrl::FullyDecoded).toUtf8();
    };
    if (!sameSecret(field("vdgid"), account.account.toUtf8()) ||
        !sameSecret(field("pass"), account.password.toUtf8()))
        response.status = 401;
    else if (!std::regex_match(field("hash").toStdString(), std::regex(identifier)))
        response.status = 400;
    else
        response.set_content(movieInfo("https://" + host + '/' + field("hash") + ".mp4"), "application/json");
}

} // namespace

void addVideoRoutes(httplib::Server& server, const QDir& folder, const Config::Video& account,
                    const QString& clip)
{
    server.Post(R"(/system/user/media/rawinfo4client\.php)",
                [account](const Request& request, Response& response, const ContentReader& reader) {
                    if (const auto body = readBody(request, reader, maxFormBytes, response))
                        answerForm(*body, request.get_header_value("Host").c_str(), account, response);
                });
    server.Get(std::string("/") + identifier + R"(\.mp4)",
               [root = folder.absolutePath(), clip](const Request& request, Response& response) {
                   const QString movie = root + QString::fromStdString(request.path);
                   sendFile(request, response, QFile::exists(movie) ? movie : clip, "video/mp4");
               });
}

} // namespace torvela::server
