// torvela-server: stands in for the app's own server and for the video service, from one folder.
#include "server/routes.h"
#include "server/setUp.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QUrl>

#include <csignal>
#include <cstdio>
#include <httplib.h>
#include <sys/prctl.h>
#include <sys/stat.h>

using namespace torvela;
using namespace torvela::server;

namespace {

struct Options {
    QString settings;
    QString folder;
    QString address;
    int port = 0; ///< 0: the one in the settings
    QString certificate;
    QString key;
};

/// The settings may send only the movies here, and the rest to another server.
int portOf(const Config& config)
{
    const QUrl own(config.server.url);
    const QUrl video(config.video.url);
    return (own.host() != "localhost" && video.host() == "localhost" ? video : own).port(443);
}

void configure(httplib::Server& server)
{
    // Without the library's SO_REUSEPORT, under which a second server would take half of the requests.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(1); // a body that was left unread must not pass for the next request
    server.set_read_timeout(std::chrono::seconds(15));
    server.set_write_timeout(std::chrono::seconds(60));

    // For any other request the library would read the whole body, however long, before it says 404.
    const auto notFound = [](const auto&, httplib::Response& response, const httplib::ContentReader&) {
        response.status = 404;
    };
    server.Post(".*", notFound).Put(".*", notFound).Patch(".*", notFound).Delete(".*", notFound);
}

void serve(const Options& options)
{
    const Config config = Config::read(options.settings);
    if (config.server.login.isEmpty() || config.video.account.isEmpty())
        throw StartError(options.settings + " names no server login or no video account");
    httplib::SSLServer server(QFile::encodeName(options.certificate).constData(),
                              QFile::encodeName(options.key).constData());
    if (!server.is_valid())
        throw StartError("can't use the certificate " + options.certificate + " with the key " + options.key);

    addAppRoutes(server, options.folder, config.server);
    addVideoRoutes(server, options.folder, config.video, TORVELA_CLIP);
    configure(server);

    const int port = options.port != 0 ? options.port : portOf(config);
    const QString place = options.address + ':' + QString::number(port);
    if (!server.bind_to_port(options.address.toStdString(), port))
        throw StartError("can't listen on " + place);
    std::printf("Serving %s on https://%s\n", qPrintable(options.folder), qPrintable(place));
    std::fflush(stdout);
    server.listen_after_bind();
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(TORVELA_VERSION);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QCommandLineOption settings("settings", "The app's settings, for the logins and the port.", "FILE",
                                      Config::defaultPath());
    const QCommandLineOption folder("folder", "The files to serve, laid out as the request paths.", "DIR",
                                    data + "/torvela-server");
    const QCommandLineOption listen("listen", "The address to listen on (default: 127.0.0.1).", "ADDRESS",
                                    "127.0.0.1");
    const QCommandLineOption port("port", "Another port than the one in the settings.", "PORT", "0");
    const QCommandLineOption certificate("certificate", "Default: local-server.crt beside the settings.",
                                         "FILE");
    const QCommandLineOption key("key", "Default: local-server.key beside the settings.", "FILE");
    const QCommandLineOption setUpOnly("set-up",
                                       "Make the settings file, a certificate and a key, and stop.");
    const QCommandLineOption withParent("with-parent", "Stop when the process that started this one ends.");
    QCommandLineParser flags;
    flags.setApplicationDescription("Serves Torvela's updates, backups and movies over HTTPS.");
    flags.addHelpOption();
    flags.addVersionOption();
    flags.addOptions({settings, folder, listen, port, certificate, key, setUpOnly, withParent});
    flags.process(application);

    umask(077); // backups hold children's names
    if (flags.isSet(withParent))
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    const QString settingsPath = flags.value(settings);
    try {
        bool isPort = false;
        const int portNumber = flags.value(port).toUShort(&isPort);
        if (!isPort)
            throw StartError("the port is not 1 to 65535");
        if (flags.isSet(setUpOnly))
            setUp(settingsPath);
        else
            serve({settingsPath, flags.value(folder), flags.value(listen), portNumber,
                   flags.isSet(certificate) ? flags.value(certificate) : certificatePath(settingsPath),
                   flags.isSet(key) ? flags.value(key) : keyPath(settingsPath)});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "torvela-server: %s\n", error.what());
        return 1;
    }
    return 0;
}
