/*
 * Checks how a launch deals with a newer app version or newer master data on the server. Each test
 * has a LocalServer of its own, announces versions or puts an archive there, and launches. An app
 * version that reads as newer stops the launch at loadDB with an alert. Otherwise new master data
 * are fetched at one launch, marked by flags in updateConfMaster, and swapped in at the next.
 */
#include "support/appFixture.h"
#include "support/localServer.h"

namespace torvela {
namespace {

using testing::Contains;
using testing::HasSubstr;

// These are alert titles, except updateNow, which is a button of the first alert.
constexpr auto prompt = "アプリをアップデートできるよ";
constexpr auto updateNow = "いますぐアップデート";
constexpr auto gate = "おうちのかたへ";
constexpr auto confirmation = "注意";

class Updating : public AppFixture {
protected:
    // The server member is built before this body runs, so its config can be taken here. It
    // replaces the fixture's whole config, so the store's address has to be set afterwards.
    Updating()
    {
        config = server.config();
        config.storeUrl = "https://store.example/torvela";
    }

    /// A button of the alert that is up, or else what an adult does: "right", "wrong", "back", "unplug".
    void answer(const QString& step)
    {
        // Stopping the server leaves the alert up, so the road that does it meets the confirmation
        // twice in a row.
        if (step == "unplug")
            server.stop();
        else if (step == "back")
            device->back();
        else if (step == "right" || step == "wrong")
            device->tap(journey::gateButton(*device, step == "right" ? Answer::right : Answer::wrong));
        else
            device->tap(step);
        settle();
    }

    LocalServer server;
};

TEST_F(Updating, EveryRoadOfThePromptEndsOnTheFirstScreenAndOnlyOneOpensTheStore)
{
    using enum Platform;
    struct Road {
        Platform platform;
        std::vector<std::pair<QString, QString>> steps; ///< an alert's title, and the answer to it
        int storePages = 0;
    };
    // PC and iOS put the gate between the prompt and the confirmation, Android doesn't. The road
    // that stops the server has to stay last, as nothing starts it again.
    const Road roads[] = {
        {pc, {{prompt, "このままおべんきょう！"}}},
        {pc, {{prompt, updateNow}, {gate, "back"}}},
        {pc, {{prompt, updateNow}, {gate, "right"}, {confirmation, "OK"}}, 1},
        {ios, {{prompt, updateNow}, {gate, "wrong"}, {"入力エラー", "OK"}}},
        {ios, {{prompt, updateNow}, {gate, "right"}, {confirmation, "NO"}}},
        {android, {{prompt, "back"}}},
        {android, {{prompt, updateNow}, {confirmation, "back"}}},
        {android, {{prompt, updateNow}, {confirmation, "OK"}}, 1},
        {android,
         {{prompt, updateNow}, {confirmation, "unplug"}, {confirmation, "OK"}, {"通信エラー", "back"}}},
    };
    server.announce("appVersion=1.1.0\ndbVersion=1\n");
    for (const Road& road : roads) {
        SCOPED_TRACE(&road - roads);
        options.system.platform = road.platform;
        launch();
        for (const auto& [title, step] : road.steps) {
            // Ends the test here if no alert is up, since the next line reads through the pointer.
            ASSERT_TRUE(device->alert());
            ASSERT_EQ(device->alert()->title, title);
            EXPECT_EQ(device->scene(), "loadDB");
            answer(step);
        }
        EXPECT_FALSE(device->alert());
        EXPECT_EQ(device->scene(), "gakunennSelect");
        // The list is built as that many copies of the address: 0 gives an empty list and 1 a
        // single entry, so a page opened twice fails as well.
        EXPECT_EQ(device->host().opened, QList<QUrl>(road.storePages, config.storeUrl));
    }
}

TEST_F(Updating, OnlyAServerVersionThatReadsAsNewerRaisesThePromptAndNoUnreadableOneFetchesMasters)
{
    // The first launch puts master.sqlite in place, and the newer master is made from a copy of
    // it.
    launch();
    write("new.sqlite", read("master.sqlite"));
    sql("new.sqlite", "UPDATE updateConfMaster SET version = 2");
    server.put(LocalServer::updateFolder + QString("server_class0_PC.zip"),
               archiveOf({{"server_class0.sqlite", read("new.sqlite")}}));
    QFile::remove(path("new.sqlite"));
    // The last case has to stay last: it leaves a fetched master waiting, which another launch
    // would swap in. The cases before it leave both flags down, so they don't affect one another.
    const std::tuple<const char*, bool, const char*> cases[] = {
        // the server's app version, whether it prompts, the master update state after the check
        {"next", false, "false|false"},   {"1.1", false, "false|false"},
        {"v1.0.4", false, "false|false"}, {"99999999999999999999.x", false, "false|false"},
        {"1.1.0", true, "false|false"},   {"1.0.4", false, "true|true"},
    };
    for (const auto& [version, prompted, state] : cases) {
        SCOPED_TRACE(version);
        // Master data 2 are on offer in each case, so false|false means that the app version alone
        // kept them from being fetched.
        server.announce(QByteArray("appVersion=") + version + "\ndbVersion=2\n");
        launch();
        EXPECT_EQ(device->alert() ? device->alert()->title : "", prompted ? prompt : "");
        EXPECT_EQ(device->scene(), prompted ? "loadDB" : "gakunennSelect");
        EXPECT_EQ(sql("master.sqlite", "SELECT updateFlg, replaceFlg FROM updateConfMaster"), state);
    }
}

TEST_F(Updating, EachPlatformAndDebugModeHaveAVersionFileOfTheirOwn)
{
    const auto isPrompted = [this](Platform platform, bool debug) {
        options.system.platform = platform;
        config.debug = debug;
        // The app has to let go of master.sqlite before the file is removed. Without it the launch
        // starts afresh, and nothing carries over from the call before.
        device.reset();
        QFile::remove(path("master.sqlite"));
        launch();
        return device->alert() != nullptr;
    };
    // Only these two files name 2.0.0. The others stay as the server made them, so a prompt tells
    // which file was read.
    server.put(LocalServer::updateFolder + QString("VersionFile_Android.txt"), "appVersion=2.0.0");
    server.put(LocalServer::updateFolder + QString("test/VersionFile_PC.txt"), "appVersion=2.0.0");
    EXPECT_TRUE(isPrompted(Platform::android, false));
    EXPECT_FALSE(isPrompted(Platform::ios, false));
    EXPECT_FALSE(isPrompted(Platform::pc, false));
    EXPECT_TRUE(isPrompted(Platform::pc, true));
}

TEST_F(Updating, NewMasterDataComeAtOneLaunchAndShowFromTheNext)
{
    launchAndSignUp();
    // Taken before anything is fetched: the folder has to come back to exactly these names after
    // the swap.
    const QStringList ownFiles = namesIn(documents());
    write("new.sqlite", read("master.sqlite"));
    sql("new.sqlite", "UPDATE updateConfMaster SET version = 2; UPDATE movieMaster_1 SET title = 'しんさく'");
    server.put(LocalServer::updateFolder + QString("server_class0_PC.zip"),
               archiveOf({{"server_class0.sqlite", read("new.sqlite")}}));
    QFile::remove(path("new.sqlite"));
    // 1.0.9 raises no prompt, so the launches get past loadDB and reach the master data.
    server.announce("appVersion=1.0.9\ndbVersion=2\n");
    const auto launchToMovieList = [this] {
        launch();
        press("ぼうけんねこ", "top_selectBtn.png", "top_select_movieBtn.png");
        return sql("master.sqlite", "SELECT version, updateFlg, replaceFlg FROM updateConfMaster");
    };

    // After the fetch the old master, version 1, is still in use. Both flags are up and the new
    // file lies beside it.
    EXPECT_EQ(launchToMovieList(), "1|true|true");
    EXPECT_FALSE(shows("しんさく"));
    EXPECT_THAT(namesIn(documents()), Contains("server_class0.sqlite"));

    // The next launch swaps the file in: the version is 2, the flags are down and the waiting file
    // is gone.
    EXPECT_EQ(launchToMovieList(), "2|false|false");
    EXPECT_TRUE(shows("しんさく"));
    EXPECT_EQ(namesIn(documents()), ownFiles);
}

TEST_F(Updating, AMasterWhoseAppVersionCantBeReadIsNeverSwappedIn)
{
    // Such a master would give the restore codes no prefix, and so fail every backup while it stayed.
    launchAndSignUp();
    const QStringList ownFiles = namesIn(documents());
    write("new.sqlite", read("master.sqlite"));
    // Apart from its appVersion this is the master that the test above swaps in, so the refusal
    // can rest on nothing else. As in the cases further up, 1.1 can't be read as a version.
    sql("new.sqlite", "UPDATE updateConfMaster SET version = 2, appVersion = '1.1'; "
                      "UPDATE movieMaster_1 SET title = 'しんさく'");
    server.put(LocalServer::updateFolder + QString("server_class0_PC.zip"),
               archiveOf({{"server_class0.sqlite", read("new.sqlite")}}));
    QFile::remove(path("new.sqlite"));
    server.announce("appVersion=1.0.9\ndbVersion=2\n");
    // A fetched master would be swapped in at the second launch, so one launch wouldn't prove
    // enough. The refusal has to come both times.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        testing::internal::CaptureStderr();
        launch();
        // Reading the text also ends the capture, which has to happen before the next round starts
        // another.
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr("master archive was refused: server_class0.sqlite is not a whole master"));
        press("ぼうけんねこ", "top_selectBtn.png", "top_select_movieBtn.png");
        EXPECT_FALSE(shows("しんさく"));
        EXPECT_EQ(sql("master.sqlite", "SELECT version, appVersion, updateFlg FROM updateConfMaster"),
                  "1|1.0.4|false");
        EXPECT_EQ(namesIn(documents()), ownFiles);
    }
}

} // namespace
} // namespace torvela
