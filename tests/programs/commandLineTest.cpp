#include "support/files.h"
#include "support/printers.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gmock/gmock.h>

namespace torvela {
namespace {

class Programs : public testing::Test {
protected:
    void SetUp() override { writeBytes(settings, ""); }

    void start(QProcess& process, const QString& program, const QStringList& flags = {})
    {
        // A display that nobody sees, on which a refusal opens no window to wait on, in a desktop's setting.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_RUNTIME_DIR", home.path());
        process.setProcessEnvironment(environment);
        process.start(TORVELA_BIN_DIR "/" + program,
                      QStringList{"--documents", documents, "--settings", settings} + flags);
    }

    static QJsonObject ask(QProcess& driver, const QString& command)
    {
        driver.write(command.toUtf8() + '\n');
        while (!driver.canReadLine() && driver.waitForReadyRead(60'000)) {
        }
        return QJsonDocument::fromJson(driver.readLine()).object();
    }

    void expectRefusal(const QStringList& flags)
    {
        QProcess app;
        start(app, "torvela", flags);
        ASSERT_TRUE(app.waitForFinished());
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(app.exitCode(), 0);
        const QByteArray said = app.readAllStandardError();
        EXPECT_TRUE(said.startsWith("torvela: ") && said.count('\n') == 1) << said.toStdString();
    }

    QTemporaryDir home;
    QString documents = home.filePath("documents");
    QString settings = home.filePath("settings.ini");
};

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
        ASSERT_EQ(ask(driver, "wait 1000")["scene"], "gakunennSelect");
        expectRefusal({});
        driver.kill();
        driver.waitForFinished();
    }
}

TEST_F(Programs, TheDriverAnswersEveryLine)
{
    QProcess driver;
    start(driver, "torvela-drive", {"--size", "844x390", "--scale", "3", "--insets", "0,47,21,47"});
    const QJsonObject atRest = ask(driver, "wait 1000");
    EXPECT_EQ(atRest.keys(),
              QStringList({"acceptsPress", "alert", "busy", "lines", "lockOpen", "missing", "movie",
                           "notifications", "ok", "overlay", "pictures", "scene", "sounds", "texts"}));
    EXPECT_EQ(atRest["texts"].toArray().first(), "1年");

    for (const char* command :
         {"jump", "tap 7年", "tap 1年#2", "wait -1", "tapat 1", "type あ", "shot /nowhere/a.png"}) {
        const QJsonObject answer = ask(driver, command);
        EXPECT_TRUE(answer["ok"] == false && answer["error"].isString()) << command;
    }
    EXPECT_EQ(ask(driver, "tap 6年")["sounds"], QJsonArray{"se_colorChoice.mp3"});
    EXPECT_EQ(ask(driver, "wait 500")["busy"], true);
    ask(driver, "shot " + home.filePath("shot.png"));
    EXPECT_EQ(QImage(home.filePath("shot.png")).size(), QSize(3 * 844, 3 * 390));

    driver.closeWriteChannel();
    ASSERT_TRUE(driver.waitForFinished());
    EXPECT_EQ(driver.exitCode(), 0) << driver.readAllStandardError().toStdString();
}

} // namespace
} // namespace torvela
