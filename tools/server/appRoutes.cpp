#include "server/exchange.h"
#include "server/routes.h"

#include <QSaveFile>
#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>

namespace torvela::server {
namespace {

using httplib::ContentReader;
using httplib::Request;
using httplib::Response;

constexpr qint64 maxUploadBytes = 32 << 20;

// A path is looked up in the folder only if it is made of these, so none can lead out of it.
constexpr auto plainName = "[A-Za-z0-9_-]{1,64}";
constexpr auto backUpName = R"([0-9]{1,9}\.[0-9]{1,9}_[0-9A-Z]{10}\.zip)";

bool hasLogin(const Request& request, const Config::Server& login)
{
    const QByteArray expected = "Basic " + (login.login + ':' + login.password).toUtf8().toBase64();
    return sameSecret(QByteArray::fromStdString(request.get_header_value("Authorization")), expected);
}

void askForLogin(Response& response)
{
    response.status = 401;
    response.set_header("WWW-Authenticate", R"(Basic realm="Torvela", charset="UTF-8")");
}

/// Puts the names that the folder holds on the disk, beside their files.
bool syncFolder(const QString& path)
{
    const int folder = open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = folder >= 0 && fsync(folder) == 0;
    if (folder >= 0)
        close(folder);
    return synced;
}

/// Makes the folder where it is missing. Each folder made is synced into the one that holds it.
bool makeFolder(const QString& path)
{
    const QFileInfo folder(path);
    return folder.isDir() ||
           (makeFolder(folder.absolutePath()) && (QDir().mkdir(path) || QFileInfo(path).isDir()) &&
            syncFolder(folder.absolutePath()));
}

/// The file gets its name only once it is whole and on the disk, and a link never replaces another file. The
/// app calls a 201 a success, so it waits until the name is on the disk too.
void store(const QDir& folder, const QString& name, const QByteArray& bytes, Response& response)
{
    response.status = 500;
    if (!makeFolder(folder.path()))
        return;
    QTemporaryFile part(folder.filePath(".part-XXXXXX"));
    if (!part.open() || part.write(bytes) != bytes.size() || !part.flush() || fsync(part.handle()) != 0)
        return;
    const QByteArray from = QFile::encodeName(part.fileName());
    const QByteArray to = QFile::encodeName(folder.filePath(name));
    if (link(from.constData(), to.constData()) == 0) {
        if (syncFolder(folder.path()))
            response.status = 201;
    } else if (errno == EEXIST) {
        response.status = 412;
        response.set_content("same name file still exist", "text/plain");
    }
}

void writeMissingVersionFiles(const QDir& folder)
{
    for (const QString updates : {"serverCheck/newTorvela", "serverCheck/newTorvela/test"}) {
        if (!folder.mkpath(updates))
            throw StartError("can't write into " + folder.path());
        for (const QString platform : {"PC", "iOS", "Android"}) {
            const QString path = folder.filePath(updates + "/VersionFile_" + platform + ".txt");
            if (QFile::exists(path))
                continue;
            // Whole or not at all: a file that a kill cut short would be there, and never written again.
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) ||
                file.write("# The newest app, and the version of the master archive in this folder.\n"
                           "appVersion=" TORVELA_VERSION "\ndbVersion=1\n") < 0 ||
                !file.commit())
                throw StartError("can't write " + path + ": " + file.errorString());
        }
    }
}

} // namespace

void addAppRoutes(httplib::Server& server, const QDir& folder, const Config::Server& login)
{
    writeMissingVersionFiles(folder);
    const QString root = folder.absolutePath();

    const auto addDownload = [&](const std::string& pattern, const char* contentType) {
        server.Post(pattern, [=](const Request& request, Response& response, const ContentReader&) {
            if (!hasLogin(request, login))
                return askForLogin(response);
            sendFile(request, response, root + QString::fromStdString(request.path), contentType);
        });
    };
    const std::string updates = std::string("/serverCheck(/") + plainName + "){1,2}/";
    addDownload(updates + R"(VersionFile_(PC|iOS|Android)\.txt)", "text/plain");
    addDownload(updates + R"(server_class[0-6]_(PC|iOS|Android)\.zip)", "application/zip");
    addDownload(std::string("/upload/") + plainName + "/([1-6]/)?" + backUpName, "application/zip");

    server.Put(R"(/upload/upload\.php)",
               [=](const Request& request, Response& response, const ContentReader& reader) {
                   // The headers decide before a byte of the body is read; the connection closes after a
                   // refusal, so a body left unread is never taken for a request.
                   const std::string app = request.get_header_value("appname");
                   const std::string name = request.get_header_value("filename");
                   if (!hasLogin(request, login))
                       return askForLogin(response);
                   if (!std::regex_match(app, std::regex(plainName)) ||
                       !std::regex_match(name, std::regex(backUpName))) {
                       response.status = 400;
                       return;
                   }
                   if (const auto archive = readBody(request, reader, maxUploadBytes, response))
                       store(root + "/upload/" + app.c_str(), name.c_str(), *archive, response);
               });
}

} // namespace torvela::server
