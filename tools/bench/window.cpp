// The app in a real window, on a display of the benchmark's own, whose pixels it can watch.

#include "bench/household.h"
#include "bench/measure.h"
#include "datas/ssdatas.h"
#include "rules/topicMovies.h"
#include "support/localServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

namespace torvela::bench {
namespace {

/// A process that is asked to end when it goes out of scope.
struct Running : QProcess {
    ~Running() override
    {
        terminate();
        waitForFinished();
    }
};

class Display {
public:
    Display()
    {
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                                "-noreset", "-nocursor", "-fbdir", m_folder.path()});
        if (!m_server.waitForReadyRead())
            throw std::runtime_error("can't start Xvfb");
        m_environment.insert("DISPLAY", ':' + m_server.readLine().trimmed());
        m_environment.insert("QT_QPA_PLATFORM", "xcb");
        m_environment.insert("SDL_AUDIODRIVER", "dummy"); // mixes as ever, and plays nothing
        m_environment.insert("XDG_CONFIG_HOME", m_folder.path());
        m_screen.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    /// From the start of the process until it has drawn.
    double firstFrameMs(const QString& name, const QStringList& arguments)
    {
        waitUntilLit(false);
        Running process;
        process.setProcessEnvironment(m_environment);
        return wallMs([&] {
            process.start(program(name), arguments);
            waitUntilLit(true);
        });
    }

    QJsonObject fly(const QString& course, const QStringList& more = {})
    {
        QProcess pilot;
        pilot.setProcessEnvironment(m_environment);
        return QJsonDocument::fromJson(
                   outputOf(pilot, "torvela-bench-pilot", QStringList{course, household()} + more))
            .object();
    }

private:
    /// Watches the last pixel of the screen.
    void waitUntilLit(bool lit)
    {
        const QDeadlineTimer deadline(10'000);
        while (m_screen.seek(m_screen.size() - 4) && (m_screen.read(3) != QByteArray(3, '\0')) != lit) {
            if (deadline.hasExpired())
                throw std::runtime_error("a window did not come or go");
            QThread::usleep(500);
        }
    }

    QTemporaryDir m_folder;
    Running m_server;
    QFile m_screen{m_folder.filePath("Xvfb_screen0")};
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};

/// From the start of the process until its first screen has drawn. A bare window is the least that any Qt
/// program takes to show one; beyond that the app has as long again for its own start (its further libraries,
/// its files and the loading screen), and the time that building all 62 animations takes, since the first
/// frame waits for them too.
void firstFrame(State& state)
{
    Display display;
    const QStringList arguments{"--documents", household()};
    Samples bare;
    Samples animations;
    const Samples app = sample(state, [&] {
        bare.push_back(display.firstFrameMs("torvela-bench-bare", {}));
        animations.push_back(wallMs([] { const Ssdatas catalogue(TORVELA_ASSETS_DIR); }));
        return display.firstFrameMs("torvela", arguments);
    });
    report(state, "twice a bare window's, and the animations', ms", median(app),
           2 * median(bare) + median(animations));
}
BENCHMARK(firstFrame)->Iterations(11);

void processorShare(State& state)
{
    while (state.KeepRunning()) {
        const QJsonObject figures = Display().fly("share");
        report(state, "a still screen, % of a core", figures["still"].toDouble(), 1);
        report(state, "home with its moving pet, % of a core", figures["home"].toDouble(), 15);
        report(state, "suspended, wake-ups a second", figures["suspended"].toDouble(), 0);
    }
}
BENCHMARK(processorShare)->Iterations(1);

void memory(State& state)
{
    while (state.KeepRunning()) {
        const QJsonObject figures = Display().fly("memory");
        report(state, "peak along the daily loop, MB", figures["peak"].toDouble(), 100);
        // The heap's own ups and downs need this much; a leak of a kilobyte a scene would not fit.
        report(state, "growth over 1,000 scene changes, MB", figures["growth"].toDouble(), 0.25);
    }
}
BENCHMARK(memory)->Iterations(1);

/// Every movie of every grade is the benchmark's own.
void serveTheMovie(const LocalServer& server)
{
    Records records(household());
    for (int gakunenn = 1; gakunenn <= gradeCount; ++gakunenn) {
        chooseChild(records.db, gakunenn);
        for (const MovieMaster& movie : topicMovies(records.db))
            QFile::link(TORVELA_BENCH_MOVIE, server.path(movie.url + ".mp4"));
    }
}

/// What the process holds a second after each of 20 plays of a movie, streamed from a server on this machine
/// and drawn in the window, beyond what it held on the movie list before the first: the worst of them.
void movieMemory(State& state)
{
    constexpr int plays = 20;
    while (state.KeepRunning()) {
        const LocalServer server;
        serveTheMovie(server);
        const QJsonObject figures = Display().fly("movie", {server.settingsFile(), QString::number(plays)});
        Samples above;
        for (const QJsonValue& after : figures["after"].toArray())
            above.push_back(after.toDouble() - figures["before"].toDouble());
        if (above.size() != plays)
            throw std::runtime_error("the pilot did not play every movie");
        report(state, "memory after the 1st movie, MB above before", above.front(), 30);
        report(state, "memory after the last movie, MB above before", above.back(), 30);
        report(state, "memory after each movie, worst MB above before", worst(above), 30);
        std::fprintf(stderr,
                     "memory before the first movie, MB: %.1f; after each:", figures["before"].toDouble());
        for (const double each : above)
            std::fprintf(stderr, " %+.1f", each);
        std::fputs("\n", stderr);
    }
}
BENCHMARK(movieMemory)->Iterations(1);

} // namespace
} // namespace torvela::bench
