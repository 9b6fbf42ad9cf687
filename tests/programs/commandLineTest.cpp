/*
 * Runs the built programs as separate processes, each test in a temporary home of its own, and
 * judges them by exit code, error output, file modes and the files left behind. Programs::start()
 * gives each process its environment, documents and settings; startWindow() waits for the app's
 * socket, and ask() trades one command line for one line of JSON with torvela-drive. Tests change
 * documents, runtimeFolder or ignoringHangUps before they start a process, as start() reads them
 * at that moment.
 */
#include "support/files.h"
#include "support/printers.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace torvela {
namespace {

// Uses lstat, so a link gives its own mode and not that of its target. The mask drops the file
// type and keeps the permission bits: 0100604 becomes 0604. A path that can't be examined gives 0.
mode_t modeOf(const QString& path)
{
    struct stat found {};
    return lstat(QFile::encodeName(path).constData(), &found) == 0 ? found.st_mode & 07777 : 0;
}

class Programs : public testing::Test {
protected:
    // The settings file has to exist beforehand, as naming an absent one is itself refused.
    void SetUp() override { writeBytes(settings, ""); }

    void start(QProcess& process, const QString& program, const QStringList& flags = {})
    {
        // A display that nobody sees, on which a refusal opens no window to wait on, in a desktop's setting.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // Sockets go to the test's own home, so an app running on the same desktop is neither
        // found nor disturbed.
        environment.insert("XDG_RUNTIME_DIR", home.path());
        if (!runtimeFolder)
            environment.remove("XDG_RUNTIME_DIR");
        process.setProcessEnvironment(environment);
        // The flags come last, so that a case can name --settings or --documents a second time.
        const QStringList arguments = QStringList{"--documents", documents, "--settings", settings} + flags;
        // An ignored signal stays ignored across exec, so the program starts with SIGHUP ignored.
        // In the shell line $0 is the program and "$@" its arguments, and exec keeps the process
        // number, so processId() is the app's and not a shell's.
        if (ignoringHangUps)
            process.start("/bin/sh", QStringList{"-c", "trap '' HUP; exec \"$0\" \"$@\"",
                                                 TORVELA_BIN_DIR "/" + program} +
                                         arguments);
        else
            process.start(TORVELA_BIN_DIR "/" + program, arguments);
    }

    /// Until it answers a call, which it does once its window is up.
    void startWindow(QProcess& app)
    {
        start(app, "torvela");
        app.waitForStarted();
        const QString socket =
            runtimeFolder ? home.filePath("torvela-*.socket") : documents + "/raise.socket";
        // Up to 600 looks, 50 ms apart, make about 30 seconds; an app that ends sooner stops the
        // wait at once.
        for (int tries = 0; tries < 600 && app.state() == QProcess::Running; ++tries) {
            const QFileInfo file(socket);
            // The file name may hold a wildcard, which entryList() resolves. QDir::System is
            // needed because Qt lists sockets only among system files.
            if (!QDir(file.path()).entryList({file.fileName()}, QDir::System).isEmpty())
                return;
            QThread::msleep(50);
        }
        FAIL() << "no window came up: " << app.readAllStandardError().toStdString();
    }

    static QJsonObject ask(QProcess& driver, const QString& command)
    {
        driver.write(command.toUtf8() + '\n');
        // Output can come in pieces, so it waits for a whole line. If none comes within 60 seconds
        // or the driver ends, the object is empty and the caller's comparison fails.
        while (!driver.canReadLine() && driver.waitForReadyRead(60'000)) {
        }
        return QJsonDocument::fromJson(driver.readLine()).object();
    }

    void expectRefusal(const QStringList& flags)
    {
        QProcess app;
        start(app, "torvela", flags);
        ASSERT_TRUE(app.waitForFinished());
        // Tells an orderly refusal from a crash, which could also leave a code other than 0.
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(app.exitCode(), 0);
        const QByteArray said = app.readAllStandardError();
        EXPECT_TRUE(said.startsWith("torvela: ") && said.count('\n') == 1) << said.toStdString();
    }

    /// The lines that a refused start wrote.
    QByteArray refusal(const QStringList& flags = {})
    {
        QProcess app;
        start(app, "torvela", flags);
        app.waitForFinished();
        EXPECT_NE(app.exitCode(), 0);
        return app.readAllStandardError();
    }

    // Declared ahead of documents and settings, which are built from its path. Its destructor
    // removes the folder with all that a test left in it.
    QTemporaryDir home;
    QString documents = home.filePath("documents");
    QString settings = home.filePath("settings.ini");
    bool runtimeFolder = true;
    bool ignoringHangUps = false;
};

// The last case asks for a folder beneath a regular file, which can't be made. After each refusal
// home holds nothing but settings.ini: neither a documents folder nor a socket stays behind.
TEST_F(Programs, BadInputIsRefusedInOneLineAndChangesNothing)
{
    const std::vector<QStringList> cases{{"--colour"},
                                         {"--platform", "watch"},
                                         {"--settings", home.filePath("absent.ini")},
                                         {"--documents", settings + "/below-a-file"}};
    for (const QStringList& flags : cases) {
        SCOPED_TRACE(flags.join(' ').toStdString());
        expectRefusal(flags);
        EXPECT_EQ(namesIn(home.path()), QStringList{"settings.ini"});
    }
}

TEST_F(Programs, ASecondStartIsRefusedButAKilledRunBlocksNothing)
{
    for (int run = 0; run < 2; ++run) {
        QProcess driver;
        start(driver, "torvela-drive");
        // The answer shows that the driver is up and has its documents open before the second
        // start is tried.
        ASSERT_EQ(ask(driver, "wait 1000")["scene"], "gakunennSelect");
        expectRefusal({});
        // QProcess::kill() sends SIGKILL, which leaves the driver no chance to tidy up. The second
        // round then starts on whatever the first left behind.
        driver.kill();
        driver.waitForFinished();
    }
}

TEST_F(Programs, DocumentsThatAreNotTheUsersOwnAreRefusedAndLeftAsTheyWere)
{
    const QString own = home.filePath("own");
    const QString page = home.filePath("public/index.html");
    struct Case {
        const char* name;
        std::function<bool()> plant; ///< false where this user can't make the case
        const char* why;
        bool folderUntouched = true;
    };
    const std::vector<Case> cases{
        {"a link to a closed folder of the user's own",
         [&] { return QDir().mkpath(own) && QFile::link(own, documents); }, "is a link"},
        {"another user's folder",
         [&] {
             // Giving a folder to another user takes privileges that an ordinary user lacks; the
             // case is then skipped.
             return QDir().mkpath(documents) &&
                    chown(QFile::encodeName(documents).constData(), getuid() + 4242, getgid()) == 0;
         },
         "belongs to another user"},
        {"a record file linked to a page of the user's",
         [&] {
             return QDir().mkdir(documents, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
                    QFile::link(page, documents + "/custom_3.sqlite");
         },
         "custom_3.sqlite: it is a link", false},
    };
    writeBytes(page, "<p>mine</p>");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The case before may have left a folder or a link at this path: the first call clears a
        // folder, the second removes a link. The user's own folder is then set up again.
        QDir(documents).removeRecursively();
        QFile::remove(documents);
        QDir().mkpath(own);
        QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!each.plant()) {
            std::cout << "[  SKIPPED ] " << each.name << ": this user can't make it\n";
            continue;
        }
        // Taken after planting and before the start, so a change found later is the program's
        // doing.
        const mode_t documentsMode = modeOf(documents);
        const QStringList before = namesIn(documents);
        // Mode 0604 is unusual enough that any tightening of the page through the link would show.
        QFile::setPermissions(page, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        const QByteArray said = refusal();
        EXPECT_THAT(said.toStdString(), testing::HasSubstr(each.why));
        EXPECT_THAT(said.toStdString(), testing::HasSubstr(documents.toStdString()));
        // Nothing may be written through the link into the folder that it points to.
        EXPECT_EQ(namesIn(own), QStringList());
        EXPECT_EQ(modeOf(own), 0700);
        EXPECT_EQ(modeOf(documents), documentsMode);
        if (each.folderUntouched) {
            EXPECT_EQ(namesIn(documents), before);
        }
        EXPECT_EQ(modeOf(page), 0604);
        EXPECT_EQ(bytesOf(page), "<p>mine</p>");
    }
}

TEST_F(Programs, AnOpenFolderOfTheUsersOwnIsClosedAndUsed)
{
    QDir().mkpath(documents);
    chmod(QFile::encodeName(documents).constData(), 0777);
    QProcess driver;
    start(driver, "torvela-drive");
    EXPECT_EQ(ask(driver, "wait 1000")["scene"], "gakunennSelect");
    EXPECT_EQ(modeOf(documents), 0700);
    // The mask keeps the bits of group and others: 0600 leaves 0, whereas 0644 would leave 044.
    for (const QString& name : namesIn(documents))
        EXPECT_EQ(modeOf(documents + "/" + name) & 077, 0) << name.toStdString();
}

TEST_F(Programs, ASecondStartRaisesTheWindowWhateverTheDocumentsPathsLength)
{
    // 200 bytes, much of it kana, as a family's own folder names might be.
    documents = home.filePath(QString("がっこうのきろく").repeated(6));
    // The kana take 8 × 3 × 6 = 144 bytes, and x fills up the rest. Where home's own path is too
    // long for that, the assertion below stops the test.
    documents += QString(200 - documents.toUtf8().size(), 'x');
    ASSERT_EQ(documents.toUtf8().size(), 200);

    // Linux allows a socket address about 108 bytes, fewer than this path has, so both places for
    // the socket are tried.
    for (const bool inRuntimeFolder : {true, false}) {
        SCOPED_TRACE(inRuntimeFolder ? "in the runtime folder" : "without one");
        runtimeFolder = inRuntimeFolder;
        QProcess app;
        startWindow(app);
        EXPECT_THAT(refusal().toStdString(), testing::HasSubstr("whose window is brought to the front"));
        app.terminate();
        ASSERT_TRUE(app.waitForFinished());
        EXPECT_EQ(app.exitCode(), 0) << app.readAllStandardError().toStdString();
    }
}

TEST_F(Programs, AHangUpEndsTheAppUnlessItWasIgnoredAtTheStart)
{
    for (const bool ignored : {false, true}) {
        SCOPED_TRACE(ignored ? "ignored" : "not ignored");
        ignoringHangUps = ignored;
        QProcess app;
        startWindow(app);
        kill(pid_t(app.processId()), SIGHUP);
        // Where SIGHUP is ignored the wait runs out after 1.5 seconds and gives false; the
        // terminate() below then ends the app. Both ways the exit code must be 0.
        EXPECT_EQ(app.waitForFinished(1500), !ignored);
        app.terminate();
        app.waitForFinished();
        EXPECT_EQ(app.exitCode(), 0);
    }
}

TEST_F(Programs, TheDriverAnswersEveryLine)
{
    QProcess driver;
    start(driver, "torvela-drive", {"--size", "844x390", "--scale", "3", "--insets", "0,47,21,47"});
    const QJsonObject atRest = ask(driver, "wait 1000");
    // QJsonObject gives its keys sorted, so the expected list is in alphabetical order.
    EXPECT_EQ(atRest.keys(),
              QStringList({"acceptsPress", "alert", "busy", "lines", "lockOpen", "missing", "movie",
                           "notifications", "ok", "overlay", "pictures", "scene", "sounds", "texts"}));
    EXPECT_EQ(atRest["texts"].toArray().first(), "1年");

    // Unknown, impossible and incomplete commands alike get an answer with an error, and the
    // driver has to go on reading after each.
    for (const char* command :
         {"jump", "tap 7年", "tap 1年#2", "wait -1", "tapat 1", "type あ", "shot /nowhere/a.png"}) {
        const QJsonObject answer = ask(driver, command);
        EXPECT_TRUE(answer["ok"] == false && answer["error"].isString()) << command;
    }
    EXPECT_EQ(ask(driver, "tap 6年")["sounds"], QJsonArray{"se_colorChoice.mp3"});
    EXPECT_EQ(ask(driver, "wait 500")["busy"], true);
    ask(driver, "shot " + home.filePath("shot.png"));
    // The picture is in device pixels: at scale 3, 844 × 390 points give 2532 × 1170.
    EXPECT_EQ(QImage(home.filePath("shot.png")).size(), QSize(3 * 844, 3 * 390));

    // The end of its input is what tells the driver to finish.
    driver.closeWriteChannel();
    ASSERT_TRUE(driver.waitForFinished());
    EXPECT_EQ(driver.exitCode(), 0) << driver.readAllStandardError().toStdString();
}

} // namespace
} // namespace torvela
