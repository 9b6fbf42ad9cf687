/*
 * Runs a movie from a local server through a whole engine, once as a PC and once as an Android
 * app, and checks the order in which life-cycle events and the player's end callback arrive. The
 * fixture is the engine's host too, and answers the host calls by doing nothing. Each test gathers
 * its events in one string, so a single comparison covers both what happened and in which order.
 */
#include "engine/engine.h"

#include "support/localServer.h"
#include "support/waiting.h"

#include <gmock/gmock.h>

using namespace torvela;
using namespace testing;

namespace {

struct MoviePlayerTest : TestWithParam<Platform>, Host {
    void keepScreenAwake(bool) override {}
    void openInBrowser(const QUrl&) override {}
    void setIconBadge(int) override {}
    void deliverNotifications(const QString&) override {}

    LocalServer server;
    QTemporaryDir documents;
    // Must stay below the server and the folder: its initialiser reads both, and members are built
    // in the order of declaration.
    Engine engine{{{GetParam()}, {}, TORVELA_ASSETS_DIR, documents.path(), QDateTime({2027, 4, 5}, {16, 0})},
                  server.config().server.caFile,
                  *this};

    void tap(QPointF at)
    {
        engine.stage.press(at);
        engine.stage.release(at);
    }
};

TEST_P(MoviePlayerTest, PausesSeeksAndClosesAndSuspendsOnlyAndroid)
{
    QObject owner;
    std::string events;
    engine.lifeCycle.listen(owner, SystemEvent::suspend, [&] { events += "suspend "; });
    engine.lifeCycle.listen(owner, SystemEvent::resume, [&] { events += "resume "; });
    engine.playMovie(owner, server.config().video.url + "/abcdefghijkl.mp4", [&](Video::End how) {
        events += how == Video::End::finished ? "finished " : "failed ";
    });
    const Video& video = engine.movie->video();
    tap({29, 331});
    EXPECT_TRUE(video.paused());
    waitUntil([&] { return !engine.isWorking(); });
    engine.clock.advance(60'000);
    EXPECT_EQ(video.position(), 0);
    tap({500, 331});
    EXPECT_GT(video.position(), video.duration() / 2);

    tap({611, 29});
    EXPECT_FALSE(engine.movie);
    // Closing by tap counts as finished, not failed. Only Android has a suspend before the movie
    // and a resume after its end.
    EXPECT_EQ(events, GetParam() == Platform::android ? "suspend finished resume " : "finished ");
}

// On Android the app then goes from the background straight into the player, with no resume in between.
TEST_P(MoviePlayerTest, AMovieThatCameWhileAwayOpensBeforeTheResumeIsAnnounced)
{
    QObject owner;
    std::string events;
    engine.lifeCycle.listen(owner, SystemEvent::suspend, [&] { events += "suspend "; });
    engine.lifeCycle.listen(owner, SystemEvent::resume,
                            [&] { events += engine.movie ? "resume-into-the-player " : "resume "; });
    engine.setInBackground(true);
    engine.playMovie(owner, server.config().video.url + "/abcdefghijkl.mp4",
                     [&](Video::End) { events += "end "; });
    // A movie asked for in the background waits for the return.
    EXPECT_FALSE(engine.movie);

    engine.setInBackground(false);
    ASSERT_TRUE(engine.movie);
    engine.movie->close();
    EXPECT_EQ(events, GetParam() == Platform::android ? "suspend end resume "
                                                      : "suspend resume-into-the-player end ");
}

INSTANTIATE_TEST_SUITE_P(, MoviePlayerTest, Values(Platform::pc, Platform::android));

} // namespace
