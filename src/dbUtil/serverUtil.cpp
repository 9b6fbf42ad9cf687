#include "dbUtil/serverUtil.h"

#include "engine/probe.h"

using namespace std::chrono_literals;

namespace torvela {
namespace {

constexpr auto downloadVersionFileContentType = "text/plain";
constexpr auto downloadZipContentType = "application/zip";
constexpr qint64 maxArchiveBytes = 64 << 20;

QString nameOf(Platform platform)
{
    if (platform == Platform::pc)
        return "PC";
    return platform == Platform::android ? "Android" : "iOS";
}

QByteArray basicAuthorization(const QString& loginId, const QString& loginPass)
{
    return "Basic " + (loginId + ':' + loginPass).toUtf8().toBase64();
}

UploadResult uploadResultOf(const HttpResponse& response)
{
    if (response.status == 412 && response.body.contains("same name file still exist"))
        return UploadResult::again;
    return response.status == 201 ? UploadResult::success : UploadResult::error;
}

} // namespace

QString downloadVersionFileName(Platform platform)
{
    return "VersionFile_" + nameOf(platform) + ".txt";
}

QString downloadZipFileName(Platform platform)
{
    return "server_class0_" + nameOf(platform) + ".zip";
}

ServerUtil::ServerUtil(Database& db, Http& http, Zip& zip, Config::Probe probe, Platform platform)
    : m_db(db), m_http(http), m_zip(zip), m_probe(std::move(probe)), m_platform(platform)
{
}

bool ServerUtil::isNet() const
{
    return probe(m_probe.host, m_probe.port);
}

void ServerUtil::serverConnect(QObject& owner, std::function<void()> loaded,
                               std::function<void()> alertUpdate)
{
    // The wait is short here, because a child is looking at the loading screen.
    getVersionFile(owner, 5s,
                   [this, &owner, loaded = std::move(loaded),
                    alertUpdate = std::move(alertUpdate)](HttpResponse::Outcome, const VersionFile& file) {
                       switch (file.offerFor(m_db.appVersion(), m_db.mDB.updateConfMaster.version)) {
                       case VersionFile::Offer::nothing: return loaded();
                       case VersionFile::Offer::newerApp: return alertUpdate();
                       case VersionFile::Offer::newerMaster: return updateMaster(owner, loaded);
                       }
                   });
}

void ServerUtil::getAppVersion(QObject& owner, std::function<void(VersionCheck)> listener)
{
    getVersionFile(
        owner, HttpRequest().stallLimit,
        [this, listener = std::move(listener)](HttpResponse::Outcome outcome, const VersionFile& file) {
            if (outcome == HttpResponse::Outcome::networkError)
                return listener(VersionCheck::networkError);
            if (outcome == HttpResponse::Outcome::httpError)
                return listener(VersionCheck::httpError);
            const bool isOlder = file.appVersion && compareVersions(m_db.appVersion(), *file.appVersion) < 0;
            listener(isOlder ? VersionCheck::appIsOlder : VersionCheck::ok);
        });
}

void ServerUtil::doBackUp(QObject& owner, const QString& code, std::function<void(UploadResult)> listener)
{
    const QString fileName = code + ".zip";
    HttpRequest request = requestFor("/upload/upload.php", downloadZipContentType);
    request.headers["filename"] = fileName.toUtf8();
    request.headers["appname"] = "newTorvela";
    request.stallLimit = 60s;
    m_http.upload(owner, request, m_db.documents().filePath(fileName),
                  [listener = std::move(listener)](const HttpResponse& response) {
                      listener(uploadResultOf(response));
                  });
}

void ServerUtil::downloadArchive(QObject& owner, const QString& path, Http::Listener listener)
{
    HttpRequest request = requestFor(path, downloadZipContentType);
    request.replyLimit = maxArchiveBytes;
    m_http.download(owner, request, m_db.documents().filePath(path.section('/', -1)), std::move(listener));
}

HttpRequest ServerUtil::requestFor(const QString& path, const QByteArray& contentType) const
{
    const UpdateConfMaster& server = m_db.mDB.updateConfMaster;
    return {.method = "POST",
            .url = server.urlName + path,
            .headers = {{"Authorization", basicAuthorization(server.loginId, server.loginPass)},
                        {"Content-Type", contentType}}};
}

QString ServerUtil::inUpdateFolder(const QString& fileName) const
{
    return m_db.mDB.updateConfMaster.filePass + '/' + fileName;
}

/// The file is read as it arrives and never stored. After a failure it has no values.
void ServerUtil::getVersionFile(QObject& owner, std::chrono::milliseconds stallLimit,
                                VersionListener listener)
{
    HttpRequest request =
        requestFor(inUpdateFolder(downloadVersionFileName(m_platform)), downloadVersionFileContentType);
    request.stallLimit = stallLimit;
    m_http.request(owner, request, [listener = std::move(listener)](const HttpResponse& response) {
        listener(response.outcome(),
                 VersionFile::parse(response.succeeded() ? QString::fromUtf8(response.body) : ""));
    });
}

} // namespace torvela
