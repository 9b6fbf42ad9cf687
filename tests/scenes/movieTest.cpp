/*
 * Plays lesson movies and list movies against a local server, and uses a scripted server or a
 * closed port where a request has to fail. The tests follow a movie from its button through the
 * request, and on Android a download, to the player or the failure pop-up, and compare the
 * database along the way. Records are written early and awards shown late, so the checks before
 * and after closing are separate. Platform and server settings are changed before the launch that
 * is to use them.
 */
#include "drive/commands.h"
#include "rules/reminders.h"
#include "rules/topicMovies.h"
#include "support/appFixture.h"
#include "support/scriptedServer.h"
#include "support/waiting.h"

#include <filesystem>

namespace torvela {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto movieButton = "com_movie_1.png";
constexpr auto failurePopUp = "pop_noInternet.png";
constexpr auto cheer = "やったね";

/// The first lesson of grade 1 has a movie, and a child's first lesson movie earns a title.
class Movies : public AppFixture {
protected:
    Movies() { config = server.config(); }

    void openLessonStart() { press("top_startBtn.png", "top_start_goStartBtn1.png"); }
    void openMovieList() { press("top_selectBtn.png", "top_select_movieBtn.png"); }

    // A failed ASSERT leaves only this helper, not the test, so with no player open the ✕ isn't
    // pressed and the test goes on to its next check.
    void watch(const QString& button)
    {
        press(button);
        ASSERT_TRUE(device->movie());
        press("✕");
    }

    // For failures that announce nothing. An award would show within two seconds of the pop-up
    // closing, so the wait is long enough to catch one.
    void expectFailureAndCloseIt()
    {
        EXPECT_FALSE(device->movie() || device->busy());
        ASSERT_TRUE(shows(failurePopUp));
        press("✕");
        device->wait(2000);
        EXPECT_FALSE(shows(failurePopUp) || shows(cheer));
    }

    // Takes the query without its SELECT. Columns come back joined by | and rows by ;.
    QString stored(const QString& select) { return sql("custom_1.sqlite", "SELECT " + select); }
    QString food() { return stored("getFood FROM userBasic WHERE id = 1"); }
    QString prizeCount() { return stored("count(*) FROM userPrize_1"); }

    LocalServer server;
};

TEST_F(Movies, ALessonsFirstMovieIsRecordedAtOnceAndItsAwardComesASecondAfterTheEnd)
{
    launchAndSignUp();
    openLessonStart();
    press(movieButton);
    EXPECT_EQ(stored("* FROM userTest_1"), "1|1|1|0|0|0|true||0");
    EXPECT_EQ(prizeCount(), "1");
    device->wait(5000);
    ASSERT_TRUE(device->movie());
    EXPECT_FALSE(device->lockOpen() || shows(cheer));

    // A plain tap, because the waits after it measure the second exactly: nothing at 999 ms, the
    // award at 1000.
    device->tap("✕");
    device->wait(999);
    EXPECT_FALSE(device->lockOpen() || shows(cheer));
    device->wait(1);
    ASSERT_TRUE(shows(cheer));
    settle();
    press(cheer);

    // The second time nothing is written or announced, and this one runs to its end.
    const QByteArray before = read("custom_1.sqlite");
    press(movieButton);
    // The movie lasts about 8 seconds: it is open at 7.9 and gone by 8.1. With no award to come,
    // the lock opens at once.
    device->wait(7900);
    EXPECT_TRUE(device->movie());
    device->wait(200);
    EXPECT_TRUE(!device->movie() && device->lockOpen());
    EXPECT_TRUE(read("custom_1.sqlite") == before);
    press("start_1.png");
    EXPECT_EQ(device->scene(), "study");
}

TEST_F(Movies, AWrongAnswersMovieEarnsOneFoodAVisitAndARightOnesNone)
{
    launchAndSignUp();
    journey::reachResult(*device, Answer::wrong);
    watch(movieButton);
    EXPECT_EQ(food(), "1");
    EXPECT_EQ(stored("firstResult, movie FROM userTest_1"), "2|true");
    journey::closePopUps(*device);
    watch(movieButton);
    EXPECT_EQ(food(), "1");
    press("result_finish.png");
    EXPECT_TRUE(shows("とじる")) << "the answer's own awards come second";

    for (const Answer retry : {Answer::wrong, Answer::right}) {
        sql("custom_1.sqlite", "UPDATE userIndex SET no = 0");
        launch();
        press("ぼうけんねこ");
        journey::closePopUps(*device);
        journey::reachResult(*device, retry);
        watch(movieButton);
        // The wrong retry takes the food from 1 to 2. The right one adds nothing, so 2 is expected
        // in both rounds.
        EXPECT_EQ(food(), "2");
    }
}

TEST_F(Movies, WithoutANetworkNothingIsWrittenAndTheExtraFoodWaits)
{
    // A listening socket plays the part of the network: the app probes its port, and closing it
    // makes the network seem gone while the movie server still runs.
    QTcpServer network;
    network.listen(QHostAddress::LocalHost);
    config.probe = {"127.0.0.1", network.serverPort()};
    launchAndSignUp();
    journey::reachResult(*device, Answer::wrong);
    network.close();
    const QByteArray before = read("custom_1.sqlite");
    device->takeSounds();
    press(movieButton);
    EXPECT_THAT(device->takeSounds(), ElementsAre(soundTable::btnGo, soundTable::pop1));
    expectFailureAndCloseIt();
    EXPECT_TRUE(read("custom_1.sqlite") == before);

    // Back on the same port, the one that the app was told to probe. The food then earned shows
    // that the failed try didn't use up the visit's one.
    ASSERT_TRUE(network.listen(QHostAddress::LocalHost, config.probe.port));
    watch(movieButton);
    EXPECT_EQ(food(), "1");
}

TEST_F(Movies, AFailedRequestShowsThePopUpAndKeepsTheRecordsButAnnouncesNothing)
{
    const QByteArray replies[] = {
        "HTTP/1.1 200",
        ScriptedServer::reply(401),
        ScriptedServer::reply(200, "<html>"),
    };
    ScriptedServer service(server);
    config.video.url = service.url();
    for (const Platform platform : {Platform::ios, Platform::android}) {
        options.system.platform = platform;
        device.reset();
        QDir(documents()).removeRecursively();
        launchAndSignUp();
        openLessonStart();
        for (const QByteArray& reply : replies) {
            SCOPED_TRACE(reply.data());
            // A request that is hung up on may be sent again.
            service.replies.assign(4, reply);
            press(movieButton);
            expectFailureAndCloseIt();
            EXPECT_FALSE(device->engine().lifeCycle.isSuspended());
        }
        // Unlike a missing network, a failed reply comes after the records are written. Three
        // failures still leave one prize, since only the first try finds the movie unseen.
        EXPECT_EQ(stored("movie FROM userTest_1"), "true");
        EXPECT_EQ(prizeCount(), "1");
    }
    EXPECT_THAT(service.requests.back(), HasSubstr("&hash=lesson-1-001&"));
}

TEST_F(Movies, AMovieThatFailsToPlayOrDownloadIsAnnouncedOnceThePopUpIsClosed)
{
    server.put("not-a-movie-.mp4", "text");
    // Taken from the settings before they are turned to the scripted server, so the files are
    // still looked for on the local one: the first address has no file, the second a file that is
    // no movie.
    const QString addresses[] = {config.video.url + "/nothing-here", config.video.url + "/not-a-movie-.mp4"};
    ScriptedServer service(server);
    config.video.url = service.url();
    for (const Platform platform : {Platform::ios, Platform::android}) {
        for (const QString& address : addresses) {
            SCOPED_TRACE(address.toStdString());
            options.system.platform = platform;
            device.reset();
            QDir(documents()).removeRecursively();
            launchAndSignUp();
            openLessonStart();
            service.replies.assign(1, ScriptedServer::reply(200, R"({"files": [{"urls": {"https": ")" +
                                                                     address.toUtf8() + "\"}}]}"));
            press(movieButton);
            EXPECT_FALSE(device->movie() || device->busy());
            ASSERT_TRUE(shows(failurePopUp));
            EXPECT_FALSE(shows(cheer));
            EXPECT_EQ(prizeCount(), "1");

            // The pop-up holds the award back. One second after the ✕ the lock is still closed for
            // it, and by two seconds it shows.
            device->tap("✕");
            device->wait(1000);
            EXPECT_FALSE(shows(failurePopUp) || device->lockOpen());
            device->wait(1000);
            ASSERT_TRUE(shows(cheer));
            settle();
            press(cheer);
            EXPECT_TRUE(device->lockOpen());
            EXPECT_EQ(device->scene(), "start");
        }
    }
}

TEST_F(Movies, TheListCountsEachEntrysPlaysInARecordOfItsOwn)
{
    launchAndSignUp();
    openMovieList();
    const std::vector<MovieMaster> movies = topicMovies(records());
    server.put(movies[0].url + ".mp4", "text");
    watch(movies[5].title);
    watch(movies[1].title);
    journey::passDays(*device, 1);
    watch(movies[5].title);
    press(movies[0].title);
    expectFailureAndCloseIt();
    server.stop();
    press(movies[2].title);
    expectFailureAndCloseIt();
    // Index 5 is id 6, watched on both days: two plays under the later date. Id 1 is counted
    // though it didn't play; id 3, asked for after the server stopped, has no row.
    EXPECT_EQ(stored("* FROM userMovie_1"), "6|2027/4/6|2;2|2027/4/5|1;1|2027/4/6|1");
    EXPECT_EQ(prizeCount(), "0");
}

TEST_F(Movies, AndroidPlaysADownloadWhileSuspendedAndEndsAtTheResume)
{
    options.system.platform = Platform::android;
    launchAndSignUp();
    // With reminders on, the pending notifications tell whether the app counts itself as away:
    // they are set while it is suspended and cleared when it resumes.
    switchReminder(records(), true);
    const QString folder = device->engine().downloads.path();
    const QString download = folder + "/temp.mp4";
    const auto isDownloaded = [&download] { return QFile::exists(download); };
    // As a kill during a movie leaves it.
    QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeBytes(download, "the movie of a run that was killed");
    launch();
    EXPECT_FALSE(isDownloaded());
    press("ぼうけんねこ");
    journey::closePopUps(*device);
    openLessonStart();

    press(movieButton);
    ASSERT_TRUE(device->movie());
    EXPECT_TRUE(isDownloaded());
    EXPECT_FALSE(device->busy());
    EXPECT_THAT(device->engine().notifications.pending(), SizeIs(9));

    // The player covers the app, so the device's own suspend and resume must not be taken for the
    // movie's end, which would delete the file being played.
    device->suspend();
    device->resume();
    EXPECT_TRUE(device->movie() && isDownloaded()) << "the player is still in front";

    device->back();
    EXPECT_FALSE(isDownloaded());
    EXPECT_THAT(device->engine().notifications.pending(), IsEmpty());
    settle();
    press(cheer);
    device->suspend();
    device->resume();
    device->wait(2000);
    EXPECT_FALSE(shows(cheer));
    EXPECT_EQ(device->scene(), "start");
}

/// Whatever another user may have planted is left alone, and a movie that can't go safely fails.
TEST_F(Movies, AndroidsDownloadGoesOnlyIntoAPrivateFolderAndFollowsNoLink)
{
    using std::filesystem::perms;
    // A launch clears a leftover download, so a link in its place has to be planted after the
    // launch and just before the button is pressed.
    enum class Planted { atStart, beforeTheDownload };
    struct Case {
        const char* what;
        Planted when;
        std::function<void(const QString& folder, const QString& theirs)> plant;
        bool plays;
    };
    const Case cases[] = {
        {"nothing", Planted::atStart, [](const QString&, const QString&) {}, true},
        {"the folder as a link to another", Planted::atStart,
         [](const QString& folder, const QString& theirs) { QFile::link(theirs, folder); }, false},
        {"a folder that anyone may write to", Planted::atStart,
         [](const QString& folder, const QString& theirs) {
             // The other user's folder itself becomes the download folder, open to all, and a link
             // left at the old path lets the checks at the end still find its files.
             QFile::rename(theirs, folder);
             std::filesystem::permissions(folder.toStdString(), perms::all);
             QFile::link(folder, theirs);
         },
         false},
        {"the download as a link", Planted::beforeTheDownload,
         [](const QString& folder, const QString& theirs) {
             // Only the file is a link here and the folder is private, so the movie may play, but
             // the download has to replace the link and not write through it.
             QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
             QFile::link(theirs + "/thesis.txt", folder + "/temp.mp4");
         },
         true},
    };
    options.system.platform = Platform::android;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const QTemporaryDir outside;
        const QString theirs = outside.filePath("theirs");
        writeBytes(theirs + "/thesis.txt", "a thesis");
        writeBytes(theirs + "/.bashrc", "PS1='$ '");
        device.reset();
        QDir(documents()).removeRecursively();
        launchAndSignUp();
        const QString folder = device->engine().downloads.path();
        const auto plant = [&](Planted when) {
            if (each.when == when)
                each.plant(folder, theirs);
        };
        plant(Planted::atStart);
        launch();
        press("ぼうけんねこ");
        journey::closePopUps(*device);
        openLessonStart();
        plant(Planted::beforeTheDownload);

        press(movieButton);
        if (each.plays) {
            ASSERT_TRUE(device->movie());
            EXPECT_EQ(std::filesystem::status(folder.toStdString()).permissions(), perms::owner_all);
            device->back();
        } else {
            EXPECT_FALSE(device->movie());
            EXPECT_TRUE(shows(failurePopUp));
        }
        // A download that had gone through a link would show up as a third name or as changed
        // bytes in the thesis.
        EXPECT_EQ(namesIn(theirs), QStringList({".bashrc", "thesis.txt"}));
        EXPECT_EQ(bytesOf(theirs + "/thesis.txt"), "a thesis");
    }
}

TEST_F(Movies, AMovieDueWhileTheAppIsAwayOpensAtTheResumeAndPlaysWhole)
{
    // What arrives while the app is suspended: the reply with the movie's address, or the end of
    // the download, which is tried on Android alone.
    enum class Landing { infoReply, downloadEnd };
    const std::tuple<Platform, Landing, const char*> cases[] = {
        {Platform::pc, Landing::infoReply, "pc, the movie's address"},
        {Platform::ios, Landing::infoReply, "ios, the movie's address"},
        {Platform::android, Landing::infoReply, "android, the movie's address"},
        {Platform::android, Landing::downloadEnd, "android, the download's end"},
    };
    for (const auto& [platform, landing, what] : cases) {
        SCOPED_TRACE(what);
        options.system.platform = platform;
        device.reset();
        QDir(documents()).removeRecursively();
        launchAndSignUp();
        openLessonStart();

        device->tap(movieButton);
        device->engine().clock.advance(1000); // the click is over, and the request has gone
        if (landing == Landing::downloadEnd)
            waitUntil([this] { return device->busy(); });
        device->suspend();
        waitUntil([this] { return !device->engine().isWorking(); });
        EXPECT_FALSE(device->movie());

        device->resume();
        ASSERT_TRUE(device->movie());
        // Counted from the resume, so the movie's 8 seconds have to start there and not when the
        // reply or the download came in.
        device->wait(7900);
        ASSERT_TRUE(device->movie()) << "it plays from the start";
        EXPECT_FALSE(device->engine().movie->video().paused());
        device->wait(200);
        EXPECT_FALSE(device->movie());
        device->wait(1000);
        EXPECT_TRUE(shows(cheer));
    }
}

TEST_F(Movies, ASuspendThatOpensTheLockStartsNoSecondMovie)
{
    launchAndSignUp();
    switchReminder(records(), true);
    openMovieList();
    const std::vector<MovieMaster> movies = topicMovies(records());
    device->tap(movies[0].title);
    device->suspend();
    device->resume();
    ASSERT_TRUE(device->lockOpen());
    // The lock is open though the first movie is still due, so this tap is taken but must not
    // start another; a single ✕ means a single player.
    device->tap(movies[1].title);
    device->wait(1000);
    EXPECT_EQ(device->texts().count("✕"), 1);

    device->suspend();
    device->resume();
    // Far longer than the movie, so a player still open was paused by the suspend and not started
    // again by the resume.
    device->wait(60'000);
    ASSERT_TRUE(device->movie()) << "it waits for the child";
    press("✕");
    EXPECT_FALSE(device->movie());
    EXPECT_EQ(stored("movieId, howMany FROM userMovie_1"), "1|1");
}

TEST_F(Movies, TheDriverTellsAnOpenLockFromAPressThatWouldBeTaken)
{
    options.system.platform = Platform::android;
    launchAndSignUp();
    switchReminder(records(), true);
    openLessonStart();
    press(movieButton);
    ASSERT_TRUE(device->movie());
    // Both commands find the lock open, but the player is in front of the app's own buttons, so
    // the two answers have to differ.
    for (const char* command : {"suspend", "resume"}) {
        const QJsonObject answer = runCommand(*device, command);
        EXPECT_TRUE(answer["lockOpen"].toBool()) << command;
        EXPECT_FALSE(answer["acceptsPress"].toBool()) << command;
    }
    device->back();
    settle();
    press(cheer);
    EXPECT_TRUE(runCommand(*device, "wait 0")["acceptsPress"].toBool());
}

} // namespace
} // namespace torvela
