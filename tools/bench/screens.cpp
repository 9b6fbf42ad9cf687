// Building and painting the scenes, at density 2 and with everything earned.

#include "bench/screens.h"

#include "bench/household.h"
#include "control/furniture.h"
#include "drive/journeys.h"
#include "engine/text.h"
#include "rules/lessons.h"

namespace torvela::bench {
namespace {

/// Newly launched, so that no picture is cached.
struct Launched : Device {
    explicit Launched(int gakunenn) : Device({}, optionsFor(household()))
    {
        journey::settle(*this);
        chooseChild(app().db, gakunenn);
    }

    void paint() { engine().stage.snapshot(); }
};

/// Each figure is that of the slowest grade and pet.
void sceneBuiltAndPainted(State& state)
{
    std::map<std::string, Samples> times;
    for (int gakunenn = 1; state.KeepRunning(); ++gakunenn) {
        const std::vector<Route> routes = everyScene(Launched(gakunenn).app().db);
        for (const Route& route : routes) {
            const char* name = std::visit([](const auto& params) { return params.name; }, route);
            times[name].push_back(sceneMs(gakunenn, route));
        }
    }
    for (const auto& [name, samples] : times)
        report(state, name + ", processor ms", worst(samples), sceneTarget);
}
BENCHMARK(sceneBuiltAndPainted)->Iterations(gradeCount);

/// The median of two seconds' frames, each painted whole.
double frameCost(Launched& device, const std::function<void(int frame)>& change)
{
    Samples times;
    for (int frame = 0; frame < 2 * Clock::ticksPerSecond; ++frame)
        times.push_back(processorMs([&] {
            change(frame);
            device.wait(frameMs);
            device.paint();
        }));
    return median(times);
}

} // namespace

double sceneMs(int gakunenn, const Route& route)
{
    Launched device(gakunenn);
    return processorMs([&] {
        show(device, route);
        device.paint();
    });
}

double petFrameMs(int gakunenn)
{
    Launched device(gakunenn);
    show(device, route::top{});
    return frameCost(device, [](int) {});
}

double scrollFrameMs(int gakunenn)
{
    Launched device(gakunenn);
    show(device, longestLessonList(device.app().db));
    Stage& stage = device.engine().stage;
    const QPointF grip = stage.screen().centre();
    stage.press(grip);
    return frameCost(device, [&](int frame) { stage.move(grip - QPointF(0, 25 * frame)); });
}

namespace {

void petFrame(State& state)
{
    int gakunenn = 0;
    const Samples times = sample(state, [&] { return petFrameMs(++gakunenn); });
    report(state, "the slowest pet in its room, processor ms", worst(times), petFrameTarget);
}
BENCHMARK(petFrame)->Iterations(petCount);

void scrollFrame(State& state)
{
    int gakunenn = 0;
    const Samples times = sample(state, [&] { return scrollFrameMs(++gakunenn); });
    report(state, "the longest lesson list, processor ms", worst(times), scrollFrameTarget);
}
BENCHMARK(scrollFrame)->Iterations(gradeCount);

/// Each title of the longest lesson list sized and broken into lines as a row of the list lays it out at
/// 640x360. The target is a tenth of a frame, so that a list shown or resized never misses one for its
/// titles. A screen's line breaker loads its rules at its first wrapped text, before the figure is taken:
/// so it is the same whichever rows ran before.
void titlesLaidOut(State& state)
{
    // The list spans the screen less its margins, and a row's title column is half of the row's inner width.
    constexpr double listMargin = 14;
    constexpr double rowInset = 8;
    const Box column{0, 0, (640 - 2 * listMargin - 2 * rowInset) / 2, 66};
    int gakunenn = 0;
    const Samples times = sample(state, [&] {
        Launched device(++gakunenn);
        const Database& db = device.app().db;
        const std::vector<LessonRow> rows = lessonRows(db, longestLessonList(db).kyoka);
        Node& layer = device.engine().stage.sceneLayer();
        wrappedTextHeight("むかしばなし「おむすび　ころりん」", 20, 100,
                          device.engine().stage.lineBreaking());
        return processorMs([&] {
            for (const LessonRow& row : rows) {
                auto& cell = layer.add<Node>(column);
                addLessonTitle(cell, column, row.lesson.title, LineLimit::fifteenCharacters, {});
                for (Node* title : cell.childNodes())
                    dynamic_cast<Text&>(*title).extent();
            }
        });
    });
    report(state, "the titles of the longest lesson list laid out, processor ms", worst(times),
           frameMs / 10.0);
}
BENCHMARK(titlesLaidOut)->Iterations(gradeCount);

} // namespace
} // namespace torvela::bench
