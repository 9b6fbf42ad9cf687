// The scene rows again, once a movie has played in the process: what the player leaves in the heap, or in
// the heap's settings, for the rest of the app shows here. Linked last, so that every row before it runs in
// a process that has played none.

#include "bench/screens.h"
#include "engine/video.h"
#include "support/localServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace torvela::bench {
namespace {

/// The benchmark's movie, to its end, with each frame drawn at the size of a window.
void playAMovie()
{
    const LocalServer server;
    const QString name = "abcdefghijkl.mp4";
    QFile::link(TORVELA_BENCH_MOVIE, server.path(name));
    std::optional<Video::End> end;
    Video video({server.config().video.url + '/' + name, server.config().server.caFile},
                {[&video] {
                     video.frame({1280, 720});
                 },
                 [&end](Video::End how) { end = how; }});
    const QDeadlineTimer deadline(60'000);
    while (!end && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    if (end != Video::End::finished)
        throw std::runtime_error("the movie did not play to its end");
}

/// The slowest grade's figure for each of the three; a scene's is the median of three builds.
struct SceneCosts {
    double home = 0;
    double pet = 0;
    double scroll = 0;
};

SceneCosts sceneCosts()
{
    SceneCosts costs;
    for (int gakunenn = 1; gakunenn <= gradeCount; ++gakunenn) {
        costs.home =
            std::max(costs.home, median({sceneMs(gakunenn, route::top{}), sceneMs(gakunenn, route::top{}),
                                         sceneMs(gakunenn, route::top{})}));
        costs.pet = std::max(costs.pet, petFrameMs(gakunenn));
        costs.scroll = std::max(costs.scroll, scrollFrameMs(gakunenn));
    }
    return costs;
}

/// Each figure after the movie, and as a share of the same before it: a movie may cost its own time, and
/// nothing of the app's after it.
void scenesAfterAMovie(State& state)
{
    constexpr double share = 1.5;
    const auto both = [&state](const std::string& what, double after, double before, double target) {
        report(state, what + " after a movie, processor ms", after, target);
        report(state, what + " after a movie, share of before", after / before, share);
    };
    while (state.KeepRunning()) {
        sceneCosts(); // what a process does once, such as loading its fonts, is no part of either
        const SceneCosts before = sceneCosts();
        playAMovie();
        const SceneCosts after = sceneCosts();
        both(route::top::name, after.home, before.home, sceneTarget);
        both("the slowest pet", after.pet, before.pet, petFrameTarget);
        both("the longest lesson list", after.scroll, before.scroll, scrollFrameTarget);
    }
}
BENCHMARK(scenesAfterAMovie)->Iterations(1);

} // namespace
} // namespace torvela::bench
