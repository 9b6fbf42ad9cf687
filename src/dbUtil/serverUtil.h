// The one way to the app's own server, and the test of whether there is a network at all.
#pragma once

#include "base/platform.h"
#include "dbUtil/database.h"
#include "dbUtil/versionFile.h"
#include "engine/http.h"
#include "engine/zip.h"

namespace torvela {

QString downloadVersionFileName(Platform platform);
QString downloadZipFileName(Platform platform);

enum class VersionCheck { ok = 1, networkError, appIsOlder, httpError };
enum class UploadResult { success, again, error };

/// The address and the login are read from the cached update configuration for every request. Each operation
/// calls back exactly once, later, unless its owner has died.
class ServerUtil {
public:
    ServerUtil(Database& db, Http& http, Zip& zip, Config::Probe probe, Platform platform);

    /// The connectivity probe. Blocks for two seconds at most.
    bool isNet() const;

    /// The start-up check. It fetches newer master data, if there are any, and shows none of its failures.
    void serverConnect(QObject& owner, std::function<void()> loaded, std::function<void()> alertUpdate);

    /// The check before a backup or a restore, for which the patch level counts too.
    void getAppVersion(QObject& owner, std::function<void(VersionCheck)> listener);

    /// Uploads the archive of a full restore code from the documents folder, and leaves it there.
    void doBackUp(QObject& owner, const QString& code, std::function<void(UploadResult)> listener);

    /// Downloads the archive at a path of the server into the documents folder, under the path's last part.
    void downloadArchive(QObject& owner, const QString& path, Http::Listener listener);

private:
    using VersionListener = std::function<void(HttpResponse::Outcome, const VersionFile&)>;

    HttpRequest requestFor(const QString& path, const QByteArray& contentType) const;
    QString inUpdateFolder(const QString& fileName) const;
    void getVersionFile(QObject& owner, std::chrono::milliseconds stallLimit, VersionListener listener);

    // masterUpdate.cpp
    void updateMaster(QObject& owner, const std::function<void()>& loaded);
    void unpackMaster(QObject& owner, const std::function<void()>& loaded);
    void endMasterUpdate(bool fileIsReady);

    Database& m_db;
    Http& m_http;
    Zip& m_zip;
    Config::Probe m_probe;
    Platform m_platform;
};

} // namespace torvela
