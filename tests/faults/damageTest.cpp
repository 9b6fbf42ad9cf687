// Damage that nobody designed: replies that break off, and bytes changed at random in archives and files.

#include "faults/faultFixture.h"
#include "rules/startUp.h"
#include "support/scriptedServer.h"

#include <random>

namespace torvela {
namespace {

using namespace testing;

// The app talks to `server`, which gives out `replies` in turn, while `twin` lends its settings.
struct Damage : FaultFixture {
    LocalServer twin;
    ScriptedServer server{twin};
    // The seed is fixed, so each run meets the same damage.
    std::mt19937 random{1};
    QStringList rowsAtFirst;

    void SetUp() override
    {
        config.server = twin.config().server;
        config.server.url = server.url();
        launch();
        raiseChild(2, 1, 2, 3);
        raiseChild(1, 1, 1, 14);
        // Taken once both children have their progress, as the state that no damage may change.
        rowsAtFirst = allRows();
        config.probe = twin.config().probe;
    }

    QByteArray withChangedBytes(QByteArray bytes, int count)
    {
        // XOR with 1 to 255 always alters the byte, but a place can be hit twice, so `count` is
        // the most that differ. `bytes` must not be empty.
        for (; count > 0; --count)
            bytes[qsizetype(random() % bytes.size())] ^= char(1 + random() % 255);
        return bytes;
    }

    static QByteArray ok(const QByteArray& body) { return ScriptedServer::reply(200, body); }
    // The cut is taken from the end and is half the body, so the header arrives whole.
    static QByteArray brokenOff(const QByteArray& body) { return ok(body).chopped(body.size() / 2); }
};

TEST_F(Damage, AtStartUpIsPassedOverInSilence)
{
    const QByteArray newer = ok("dbVersion=2\n");
    const QByteArray archive = archiveOf(
        {{"server_class0.sqlite", changedCopy(masterFileName, "UPDATE testMaster_1 SET title = 'new'")}});
    // Each case lists the replies to one start. In the third, 18 of 37 bytes are missing, yet the
    // line with the higher version arrives complete and still must not count.
    const std::vector<std::deque<QByteArray>> cases{
        {""},
        {"not HTTP at all\r\n\r\n"},
        {brokenOff("appVersion=9.0\n# the rest never comes")},
        {ScriptedServer::reply(500, "appVersion=9.0\n")},
        {ok(archive.left(4000))},
        {ok("appVersion=99999999999999999999.x\ndbVersion=99999999999999999999\n")},
        {newer, brokenOff(archive)},
        {newer, ok(archive.left(archive.size() / 2))},
        {newer, ok(withChangedBytes(archive, 3))},
    };
    for (const auto& replies : cases) {
        SCOPED_TRACE(&replies - cases.data());
        server.replies = replies;
        launch();
        // Nothing left over means that the app really asked for the archive after the newer
        // version.
        EXPECT_THAT(server.replies, IsEmpty());
        EXPECT_EQ(device->alert(), nullptr);
        EXPECT_EQ(device->scene(), "userSelect");
        EXPECT_THAT(strayFiles(), IsEmpty());
    }
    EXPECT_TRUE(allRows() == rowsAtFirst);
}

TEST_F(Damage, ToABackupOnItsWayBackIsToldAndLosesNothing)
{
    const QByteArray archive = archiveOf(otherDevicesFiles());
    std::vector<std::pair<QByteArray, QString>> cases{{"", "ネットワークエラー"},
                                                      {brokenOff(archive), "ネットワークエラー"},
                                                      {ok(""), "復元失敗"},
                                                      {ok(archive.chopped(10)), "復元失敗"}};
    // Twenty changed bytes in an archive must be noticed each time, whatever they hit.
    for (int i = shortOrLong(10, 200); i > 0; --i)
        cases.emplace_back(ok(withChangedBytes(archive, 20)), "復元失敗");

    // One reply for the start itself. The code is typed once, before the loop, and serves each
    // round.
    server.replies = {ok("")};
    launch();
    press("com_triangule.png", "userSelect_backUpBtn.png");
    press(journey::gateButton(*device, Answer::right), "OK", "入力");
    device->type("ABCDE12345");
    press("OK");
    for (const auto& [reply, title] : cases) {
        // A round takes two replies, so half the number of requests rises by one each time.
        SCOPED_TRACE(server.requests.size() / 2);
        server.replies = {ok(""), reply};
        press("復元コードで復元", "はい");
        ASSERT_TRUE(device->alert());
        ASSERT_EQ(device->alert()->title, title);
        press("OK");
        EXPECT_THAT(strayFiles(), IsEmpty());
    }
    EXPECT_TRUE(allRows() == rowsAtFirst);
}

TEST_F(Damage, ToOneGradesFileIsToldOrHarmlessAndSparesTheOthers)
{
    config.probe = {};
    const QString file = gradeFileName(1);
    const QByteArray sound = read(file);
    const QByteArray otherGrade = read(gradeFileName(2));
    int told = 0;
    for (int i = shortOrLong(10, 200); i > 0; --i) {
        SCOPED_TRACE(i);
        // The app must be gone before its file is overwritten, or it could write over the damage.
        device.reset();
        // From 1 to 512 bytes: `i % 10` is the power of two, so ten rounds try each size once. The
        // damage starts from the sound file each time and does not add up.
        const QByteArray damaged = withChangedBytes(sound, 1 << i % 10);
        write(file, damaged);
        launch();
        if (device->alert()) {
            ++told;
            EXPECT_EQ(device->alert()->title, damageAlertTitle);
            // The last line of the message names a file that keeps the damaged bytes just as they
            // were.
            EXPECT_TRUE(read(device->alert()->message.section('\n', -1)) == damaged);
            press("OK");
        }
        EXPECT_EQ(device->scene(), "userSelect");
        // Told or not, the app must be left with a database that SQLite finds whole.
        EXPECT_EQ(sql(file, "PRAGMA integrity_check"), "ok");
    }
    // Were no damage ever noticed, the checks inside the branch would never have run.
    EXPECT_GT(told, 0);
    EXPECT_TRUE(read(gradeFileName(2)) == otherGrade);
}

} // namespace
} // namespace torvela
