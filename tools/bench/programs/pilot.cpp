// torvela-bench-pilot share|memory|movie DOCUMENTS [SETTINGS PLAYS]: works the app in a real window, and
// prints what that cost. The movies come from the server that SETTINGS names.

#include "bench/household.h"
#include "control/sounds.h"
#include "drive/journeys.h"
#include "engine/window.h"
#include "rules/topicMovies.h"
#include "start/startScript.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <malloc.h>
#include <sys/resource.h>

using namespace torvela;
using namespace torvela::bench;

namespace {

/// Its first child has the pet with the largest sheet.
constexpr int gakunenn = 2;

rusage usage()
{
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    return used;
}

void live(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

/// How fast a count grows in a second, once the screen has settled.
double rateOf(const std::function<double()>& count)
{
    constexpr int seconds = 3;
    live(700);
    const double before = count();
    live(seconds * 1000);
    return (count() - before) / seconds;
}

/// On the real clock.
QJsonObject share(const QString& documents)
{
    RecordingHost host;
    const std::unique_ptr<App> app = startApp({}, optionsFor(documents), host);
    Window window(app->engine);
    window.show();
    live(500);
    chooseChild(app->db, gakunenn);

    const auto percent = [] { return 100.0 * double(std::clock()) / CLOCKS_PER_SEC; };
    app->control.goTo(route::top{});
    const double home = rateOf(percent);
    app->engine.setInBackground(true);
    // Less than one a second is the measuring's own.
    const double suspended = std::floor(rateOf([] { return double(usage().ru_nvcsw); }));
    app->engine.setInBackground(false);
    app->control.goTo(route::calendar{});
    return {{"home", home}, {"suspended", suspended}, {"still", rateOf(percent)}};
}

/// A "VmHWM" or the like, in megabytes.
double statusMegabytes(const QByteArray& field)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QString(status.readAll()).section(field + ':', 1).section("kB", 0, 0).toDouble() / 1024;
}

void spendADay(Device& device)
{
    using journey::press;
    journey::passDays(device, 1);
    press(device, "@pet");
    journey::takeLesson(device);
    press(device, "top_feedBtn.png");
    journey::closePopUps(device);
    press(device, "top_selectBtn.png");
    press(device, "top_select_drillBtn.png");
    journey::runDrill(device, drillEntries(device.app().db).front());
}

/// On the virtual clock, painting as it goes.
QJsonObject memory(const QString& documents)
{
    Device device({}, optionsFor(documents));
    Window window(device.engine());
    window.show();
    journey::settle(device);
    chooseChild(device.app().db, gakunenn);

    const std::vector<Route> routes = everyScene(device.app().db);
    const auto tour = [&](size_t changes) {
        for (size_t change = 0; change < changes; ++change) {
            show(device, routes[change % routes.size()]);
            window.viewport()->repaint();
        }
    };
    // The third day has the janken bonus.
    for (int day = 0; day < 3; ++day) {
        show(device, route::top{});
        spendADay(device);
        tour(routes.size());
    }
    const double peak = statusMegabytes("VmHWM");

    const auto held = [] {
        malloc_trim(0);
        return statusMegabytes("VmRSS");
    };
    const double before = held();
    tour((1000 / routes.size() + 1) * routes.size());
    return {{"peak", peak}, {"growth", held() - before}};
}

/// The first of the list's cells, pressed by a finger where it shows.
void pressFirstMovie(App& app)
{
    const QString title = topicMovies(app.db).front().title;
    std::function<Node*(Node&)> find = [&](Node& node) -> Node* {
        if (node.shownText() == title)
            return &node;
        for (Node* child : node.childNodes())
            if (Node* found = find(*child))
                return found;
        return nullptr;
    };
    Node* cell = find(app.engine.stage.sceneLayer());
    if (!cell)
        throw std::runtime_error("the movie list shows no movie");
    const QPointF centre = cell->mapToScene(cell->boundingRect().center());
    app.engine.stage.press(centre);
    app.engine.stage.release(centre);
}

/// Lives until `done` holds. Throws `what` if it has not after a minute.
void liveUntil(const std::function<bool()>& done, const char* what)
{
    const QDeadlineTimer deadline(60'000);
    while (!done()) {
        if (deadline.hasExpired())
            throw std::runtime_error(what);
        live(50);
    }
}

/// On the real clock, through the real player, with the movie list's first entry played to its end each time:
/// what the process holds on the list before the first play, and a second after each.
QJsonObject movie(const QString& documents, const QString& settings, int plays)
{
    RecordingHost host;
    const std::unique_ptr<App> app = startApp(Config::read(settings), optionsFor(documents), host);
    Window window(app->engine);
    window.show();
    const auto showing = [&app](const char* name) {
        const View* scene = app->engine.scenes.scene();
        return scene && scene->name() == name && app->control.lock.acceptsPress();
    };
    // Start-up asks the server first, and then goes to a screen of its own.
    liveUntil([&] { return showing("userSelect") || showing("gakunennSelect"); }, "start-up did not end");
    chooseChild(app->db, gakunenn);
    app->control.goTo(route::movieList{});
    // The first sound loads the mixer, which is no part of a movie.
    QObject listener;
    app->engine.audio.play(soundTable::btnTouch, listener, [] {}, {});
    liveUntil([&] { return showing("movieList"); }, "the movie list did not open");
    live(1000);

    const double before = statusMegabytes("VmRSS");
    QJsonArray after;
    for (int play = 0; play < plays; ++play) {
        pressFirstMovie(*app);
        liveUntil([&] { return !app->engine.movie.isNull(); }, "a movie did not open");
        liveUntil([&] { return !app->engine.movie && showing("movieList"); }, "a movie did not end");
        live(1000);
        after.append(statusMegabytes("VmRSS"));
    }
    return {{"before", before}, {"after", after}};
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QString course = QApplication::arguments().value(1);
    const QString documents = QApplication::arguments().value(2);
    if (documents.isEmpty())
        return EXIT_FAILURE;
    try {
        const QJsonObject figures = course == "share"   ? share(documents)
                                    : course == "movie" ? movie(documents, QApplication::arguments().value(3),
                                                                QApplication::arguments().value(4).toInt())
                                                        : memory(documents);
        std::puts(QJsonDocument(figures).toJson().constData());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fputs(error.what(), stderr); // the benchmark shows it
        return EXIT_FAILURE;
    }
}
