/*
 * Runs the local server as a program of its own and checks its answers along with what it leaves
 * on the disk. Ordinary requests go through Http, while a raw TLS socket sends those that break
 * off or hold back their body. Two tests run the server under a tripwire, which logs its disk
 * calls or kills it at a chosen one. The last test starts it through the shell script.
 */
#include "engine/http.h"
#include "engine/probe.h"

#include "support/localServer.h"
#include "support/printers.h"
#include "support/tripwire.h"
#include "support/waiting.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslSocket>
#include <gmock/gmock.h>

using namespace torvela;
using namespace testing;

namespace {

// A name that the server accepts for a backup. The tests set it against names with a path in front
// or another ending, which are refused.
constexpr auto backUp = "1.0_ABCDE12345.zip";

// The order of the members matters: config is read from the server, and http and login from
// config. Tests may spoil login, as each one gets a new fixture.
struct ServerTest : Test {
    LocalServer server;
    Config config = server.config();
    Http http{config.server.caFile};
    QByteArray login = "Basic " + (config.server.login + ':' + config.server.password).toUtf8().toBase64();

    HttpResponse send(const HttpRequest& request)
    {
        // Turns the callback into a return value: resultOf() hands over an owner and a done
        // function and gives back what done received.
        return resultOf<HttpResponse>([&](auto& owner, auto done) { http.request(owner, request, done); });
    }

    HttpResponse fetch(const QString& path)
    {
        // Sends login as it stands at the time of the call, so a test that changes it changes the
        // requests that follow.
        return send({"POST", config.server.url + path, {{"Authorization", login}}});
    }

    HttpResponse upload(const QByteArray& app, const QByteArray& name, const QByteArray& bytes)
    {
        // The address is the same for each upload. The app's folder and the file's name travel in
        // headers, which is why the tests can put paths into them.
        return send({"PUT",
                     config.server.url + "/upload/upload.php",
                     {{"Authorization", login}, {"appname", app}, {"filename", name}},
                     bytes});
    }

    /// A connection on which a test says what it likes.
    std::unique_ptr<QSslSocket> connectRaw() const
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // Without the server's own authority the handshake would fail on its certificate.
        tls.addCaCertificates(config.server.caFile);
        auto socket = std::make_unique<QSslSocket>();
        socket->setSslConfiguration(tls);
        socket->connectToHostEncrypted("localhost", config.probe.port);
        EXPECT_TRUE(socket->waitForEncrypted());
        return socket;
    }

    HttpResponse movieInfo(const QString& password, const QString& hash)
    {
        // The values go in unescaped, so they may not hold characters with a meaning in a form,
        // such as &.
        const QString form = "vdgid=" + config.video.account + "&pass=" + password + "&hash=" + hash;
        return send({"POST",
                     config.video.url + "/system/user/media/rawinfo4client.php?",
                     {{"Content-Type", "application/x-www-form-urlencoded"}},
                     form.toUtf8()});
    }
};

TEST_F(ServerTest, KeepsTheFirstUploadOfAName)
{
    EXPECT_EQ(upload("newTorvela", backUp, "first").status, 201);
    // A name that is taken gets 412, and the listing below shows that the second upload left no
    // file of its own.
    const HttpResponse again = upload("newTorvela", backUp, "second");
    EXPECT_EQ(again.status, 412);
    EXPECT_EQ(again.body, "same name file still exist");
    EXPECT_EQ(fetch(QString("/upload/newTorvela/") + backUp).body, "first");
    EXPECT_THAT(namesIn(server.path("upload/newTorvela")), ElementsAre(backUp));
}

TEST_F(ServerTest, StoresNothingOfABadUpload)
{
    const auto socket = connectRaw();
    // Promises 100 bytes, sends 10 and hangs up.
    socket->write("PUT /upload/upload.php HTTP/1.1\r\nAuthorization: " + login +
                  "\r\nappname: newTorvela\r\nfilename: " + backUp +
                  "\r\nContent-Length: 100\r\n\r\nbroken off");
    // No event loop runs here, so the wait is what pushes the bytes out before the socket closes.
    socket->waitForBytesWritten();
    socket->close();

    EXPECT_EQ(upload("..", backUp, "x").status, 400);
    EXPECT_EQ(upload("newTorvela", "../1.0_ABCDE12345.zip", "x").status, 400);
    EXPECT_EQ(upload("newTorvela", "upload.php", "x").status, 400);
    // 32 << 20 is 33,554,432 bytes, and one more is refused as too large.
    EXPECT_EQ(upload("newTorvela", backUp, QByteArray((32 << 20) + 1, 'x')).status, 413);
    // Base64 goes in groups of four, so this leaves a well-formed login with its end missing. It
    // comes last because upload() uses the changed login from here on.
    login.chop(4);
    EXPECT_EQ(upload("newTorvela", backUp, "x").status, 401);
    // Not even an upload folder may have been made.
    EXPECT_THAT(namesIn(server.path("")), ElementsAre("serverCheck"));
}

TEST_F(ServerTest, RefusesAnUploadByItsHeadersBeforeItsBodyIsSent)
{
    const std::tuple<QByteArray, QByteArray, QByteArray, QByteArray> cases[] = {
        {"Basic Og==", "newTorvela", backUp, "HTTP/1.1 401 "},
        {login, "..", backUp, "HTTP/1.1 400 "},
        {login, "newTorvela", "upload.php", "HTTP/1.1 400 "},
    };
    for (const auto& [authorization, app, name, refusal] : cases) {
        SCOPED_TRACE(authorization.toStdString() + " " + app.toStdString() + " " + name.toStdString());
        const auto socket = connectRaw();
        // Announces 32 MiB and sends none of it, so the answer can rest on the headers alone.
        socket->write("PUT /upload/upload.php HTTP/1.1\r\nAuthorization: " + authorization +
                      "\r\nappname: " + app + "\r\nfilename: " + name +
                      "\r\nContent-Length: " + QByteArray::number(32 << 20) + "\r\n\r\n");
        // Well within the time for which the server waits for more of a body.
        QByteArray answer;
        // An empty line ends the headers. The loop gives up when nothing arrives for five seconds.
        while (!answer.contains("\r\n\r\n") && socket->waitForReadyRead(5000))
            answer += socket->readAll();
        EXPECT_TRUE(answer.startsWith(refusal)) << answer.toStdString();
        // waitForDisconnected() returns false on a socket that is already closed, so the state is
        // looked at first.
        EXPECT_TRUE(socket->state() == QAbstractSocket::UnconnectedState ||
                    socket->waitForDisconnected(5000));
    }
    EXPECT_THAT(namesIn(server.path("")), ElementsAre("serverCheck"));
}

// Kills the server at its first watched step, then at its second, and so on, until a run gets
// through. After each kill an undisturbed run completes the folder, which is compared with that of
// the server already running.
TEST_F(ServerTest, AKillWhileItWritesTheVersionFilesLeavesNoneHalfMade)
{
    const QTemporaryDir folder;
    // With its port taken, a second server writes what is missing and stops.
    const auto runServer = [&](const QProcessEnvironment& environment) {
        QProcess other;
        other.setProcessEnvironment(environment);
        other.start(LocalServer::program, {"--settings", server.settingsFile(), "--folder", folder.path()});
        other.waitForFinished();
        // A killed process counts as crashed. One that stops by itself, even with an error,
        // doesn't, and that ends the loop.
        return other.exitStatus() == QProcess::CrashExit;
    };
    const QStringList files = QDir(server.path(LocalServer::updateFolder)).entryList(QDir::Files);
    ASSERT_THAT(files, SizeIs(3));
    int step = 1;
    for (; runServer(tripwireOver(folder.path(), "TRIPWIRE_KILL_AT", step)); ++step) {
        SCOPED_TRACE(step);
        // This run writes only what is missing, so a file that the kill left half made would stay
        // as it is and fail the comparison.
        runServer(QProcessEnvironment::systemEnvironment());
        for (const QString updates : {"", "test/"})
            for (const QString& file : files)
                EXPECT_EQ(bytesOf(folder.filePath(LocalServer::updateFolder + updates + file)),
                          bytesOf(server.path(LocalServer::updateFolder + file)))
                    << qPrintable(updates + file);
        // Each round has to start from nothing, or there would be fewer files to write and the
        // steps would shift.
        QDir(folder.filePath("serverCheck")).removeRecursively();
    }
    // Three files in each of two folders make six. The loop stops at the first step without a
    // kill, so a step above 6 means at least six kills.
    EXPECT_GT(step, 6) << "a kill at each file";
}

TEST(ServerOnTheDisk, AnswersABackupOnlyOnceItsNameIsOnTheDisk)
{
    // The tripwire gets no step to kill at here and only logs. The test needs a server of its own
    // because the environment is given when the server starts.
    LocalServer server([](const QString& folder) { return tripwireOver(QDir::cleanPath(folder)); });
    const Config config = server.config();
    Http http{config.server.caFile};
    const QByteArray login =
        "Basic " + (config.server.login + ':' + config.server.password).toUtf8().toBase64();
    const HttpResponse response = resultOf<HttpResponse>([&](auto& owner, auto done) {
        http.request(owner,
                     {"PUT",
                      config.server.url + "/upload/upload.php",
                      {{"Authorization", login}, {"appname", "newTorvela"}, {"filename", backUp}},
                      "archive"},
                     done);
    });
    ASSERT_EQ(response.status, 201);
    // Each new folder is synced into the one above it, and the file and then its name before the answer.
    std::vector<std::string> syncs;
    // Keeps the syncs and the link in the order in which the server made them.
    for (const QString& step : server.errorOutput().split('\n'))
        if (step.contains(QRegularExpression("^tripwire: (fsync|link) ")))
            syncs.push_back(step.toStdString());
    // The third step is matched by its beginning alone, because the file is synced before it is
    // linked under its final name. The last sync covers the folder that holds this name.
    EXPECT_THAT(syncs,
                ElementsAre("tripwire: fsync files", "tripwire: fsync upload", StartsWith("tripwire: fsync "),
                            std::string("tripwire: link ") + backUp, "tripwire: fsync newTorvela"));
}

TEST_F(ServerTest, ServesOnlyWellFormedPathsAndOnlyWithTheLogin)
{
    server.put("upload/torvela/3/3.0_ABCDE12345.zip", "earlier");
    // This file exists and still gets 404, the same answer as for a missing one.
    server.put("upload/notes.txt", "private");
    // Lies outside the served folder. The last path below would lead to it if %2f were turned into
    // a slash and the dots followed.
    server.put("../1.0_ABCDE12345.zip", "outside");
    const std::pair<QString, int> cases[] = {
        {"/serverCheck/newTorvela/VersionFile_PC.txt", 200},
        {"/serverCheck/newTorvela/test/VersionFile_Android.txt", 200},
        {"/serverCheck/newTorvela/server_class0_PC.zip", 404},
        {"/upload/torvela/3/3.0_ABCDE12345.zip", 200},
        {"/upload/torvela/4/3.0_ABCDE12345.zip", 404},
        {"/upload/notes.txt", 404},
        {"/upload/..%2f../1.0_ABCDE12345.zip", 404},
    };
    for (const auto& [path, status] : cases)
        EXPECT_EQ(fetch(path).status, status) << qPrintable(path);
    login = "Basic Og==";
    // The same path gave 200 above, so only the login makes the difference.
    EXPECT_EQ(fetch(cases[0].first).status, 401);
}

TEST_F(ServerTest, GivesAMovieToItsAccountInAnyRange)
{
    EXPECT_EQ(movieInfo("wrong", "abcdefghijkl").status, 401);
    // A hash that reads as a path is refused even with the right password.
    EXPECT_EQ(movieInfo(config.video.password, "../../passwd").status, 400);
    const auto info = QJsonDocument::fromJson(movieInfo(config.video.password, "abcdefgh-_12").body);
    const QUrl address = info["files"][0]["urls"]["https"].toString();
    // An MP4 file starts with a four-byte length followed by the type ftyp. The address is fetched
    // without an Authorization header.
    EXPECT_EQ(send({.url = address}).body.mid(4, 4), "ftyp") << "the clip stands in";

    // Replaces the clip with ten digits, each equal to its own position, so the bodies below can
    // be read off the ranges.
    server.put("abcdefgh-_12.mp4", "0123456789");
    // A range past the end is cut there, so 8-99 gives 89, and -99 asks for more than there is and
    // gets all ten bytes, still as 206. Several ranges at once get the whole file with 200. 10-
    // starts just behind the last position, 9, and gets 416.
    const std::tuple<QByteArray, int, QByteArray> cases[] = {
        {"2-4", 206, "234"}, {"7-", 206, "789"},         {"-2", 206, "89"},
        {"8-99", 206, "89"}, {"-99", 206, "0123456789"}, {"0-1,4-5", 200, "0123456789"},
        {"10-", 416, ""},
    };
    for (const auto& [range, status, body] : cases) {
        const HttpResponse response = send({.url = address, .headers = {{"Range", "bytes=" + range}}});
        EXPECT_EQ(response.status, status) << range.data();
        EXPECT_EQ(response.body, body) << range.data();
    }
}

TEST_F(ServerTest, ListensOnLoopbackAndSharesItsPortWithNobody)
{
    EXPECT_FALSE(probe("127.0.0.2", config.probe.port));
    // The port is taken by the fixture's server, so a second one has to exit with 1 instead of
    // sharing it.
    EXPECT_EQ(QProcess::execute(LocalServer::program,
                                {"--settings", server.settingsFile(), "--folder", server.path("")}),
              1);
}

TEST(LocalServerScript, MakesPrivateSettingsOnceAndRunsTheServerWithTheApp)
{
    const QTemporaryDir home;
    const QString settings = home.filePath("config/torvela/settings.ini");
    const QString script = TORVELA_SOURCE_DIR "/scripts/local-server.sh";
    const auto servesWhileAppRuns = [&] {
        QProcess run;
        // bash takes the script as $0 and the server program as $1. What the start prints goes to
        // stderr, so the first output is "started", and cat then plays the app, running until its
        // input closes.
        run.start("env",
                  {"XDG_CONFIG_HOME=" + home.filePath("config"), "XDG_DATA_HOME=" + home.filePath("data"),
                   "bash", "-euc", R"(. "$0"; start_local_server "$1" >&2; echo started; exec cat)", script,
                   LocalServer::program});
        EXPECT_TRUE(run.waitForReadyRead());
        const int port = Config::read(settings).probe.port;
        const bool serves = probe("localhost", port);
        // Closing the input ends cat, and the server has to go with it.
        run.closeWriteChannel();
        run.waitForFinished();
        // The server's end raises no event in this process, so the timer wakes the wait every 10
        // ms to probe again.
        QTimer poll;
        poll.start(10);
        waitUntil([port] { return !probe("localhost", port); });
        return serves;
    };

    EXPECT_TRUE(servesWhileAppRuns());
    // The settings hold the server's password, so neither the group nor others may read them.
    EXPECT_FALSE(QFile::permissions(settings) & (QFile::ReadGroup | QFile::ReadOther));
    QByteArray made = bytesOf(settings);
    EXPECT_TRUE(servesWhileAppRuns());
    // The second run has to use the settings it finds: a new password would lock out whoever holds
    // the old one.
    EXPECT_EQ(bytesOf(settings), made);

    // replace() changes made itself, so this has to follow the comparison. With settings that name
    // another host, the script starts no server here.
    writeBytes(settings, made.replace("https://localhost", "https://example.invalid"));
    EXPECT_FALSE(servesWhileAppRuns());
}

} // namespace
