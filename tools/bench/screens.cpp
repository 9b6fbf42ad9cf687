// Building and painting the scenes, at density 2 and with everything earned.

#include "bench/household.h"
#include "bench/measure.h"
#include "drive/journeys.h"
#include "engine/text.h"
#include "rules/lessons.h"
#include "rules/titleSize.h"

namespace torvela::bench {
namespace {

constexpr int frameMs = 1000 / Clock::ticksPerSecond;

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
            Launched device(gakunenn);
            const char* name = std::visit([](const auto& params) { return params.name; }, route);
            times[name].push_back(processorMs([&] {
                show(device, route);
                device.paint();
            }));
        }
    }
    for (const auto& [name, samples] : times)
        report(state, name + ", processor ms", worst(samples), 100);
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

void petFrame(State& state)
{
    int gakunenn = 0;
    const Samples times = sample(state, [&] {
        Launched device(++gakunenn);
        show(device, route::top{});
        return frameCost(device, [](int) {});
    });
    report(state, "the slowest pet in its room, processor ms", worst(times), 8);
}
BENCHMARK(petFrame)->Iterations(petCount);

void scrollFrame(State& state)
{
    int gakunenn = 0;
    const Samples times = sample(state, [&] {
        Launched device(++gakunenn);
        show(device, longestLessonList(device.app().db));
        Stage& stage = device.engine().stage;
        const QPointF grip = stage.screen().centre();
        stage.press(grip);
        return frameCost(device, [&](int frame) { stage.move(grip - QPointF(0, 25 * frame)); });
    });
    report(state, "the longest lesson list, processor ms", worst(times), frameMs);
}
BENCHMARK(scrollFrame)->Iterations(gradeCount);

/// Each title of the longest lesson list sized and broken into lines in its column at 640x360, the line
/// breaker's first use in the process included. The target is a tenth of a frame, so that a list shown
/// or resized never misses one for its titles.
void titlesLaidOut(State& state)
{
    const QSizeF column(298, 66 * 0.92);
    int gakunenn = 0;
    const Samples times = sample(state, [&] {
        Launched device(++gakunenn);
        const Database& db = device.app().db;
        const std::vector<LessonRow> rows = lessonRows(db, longestLessonList(db).kyoka);
        Node& layer = device.engine().stage.sceneLayer();
        return processorMs([&] {
            for (const LessonRow& row : rows) {
                const TitleSize fitted = lessonTitleSize(
                    row.lesson.title, column, LineLimit::fifteenCharacters, {textWidth, wrappedTextHeight});
                layer
                    .add<Text>(Box{0, 0, column.width(), column.height()}, row.lesson.title,
                               TextStyle{.size = fitted.size, .wrap = fitted.wraps})
                    .extent();
            }
        });
    });
    report(state, "the titles of the longest lesson list laid out, processor ms", worst(times),
           frameMs / 10.0);
}
BENCHMARK(titlesLaidOut)->Iterations(gradeCount);

} // namespace
} // namespace torvela::bench
