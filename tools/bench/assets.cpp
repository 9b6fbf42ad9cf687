// Baking the assets, and loading the animation catalogue.

#include "bench/measure.h"
#include "datas/ssdatas.h"

#include <QTemporaryDir>

#include <malloc.h>

namespace torvela::bench {
namespace {

void bake(State& state)
{
    const QTemporaryDir assets;
    QProcess baker;
    const auto bakeAll = [&] { outputOf(baker, "torvela-bake", {"--assets", assets.path()}); };
    report(state, "everything, wall s", wallMs(bakeAll) / 1000, 120);
    report(state, "nothing changed, wall s", median(sample(state, [&] { return wallMs(bakeAll); })) / 1000,
           1);
}
BENCHMARK(bake)->Iterations(3);

/// From a folder that holds no picture, so that it can open none.
void catalogue(State& state)
{
    const QTemporaryDir assets;
    QFile::link(TORVELA_ASSETS_DIR "/datas", assets.filePath("datas"));
    const Samples times = sample(state, [&] {
        malloc_trim(0); // so that it is read into fresh memory, as at a launch
        std::optional<Ssdatas> loaded;
        return processorMs([&] { loaded.emplace(assets.path()); });
    });
    report(state, "all 62 animations, processor ms", median(times), 30);
}
BENCHMARK(catalogue)->Iterations(9);

} // namespace
} // namespace torvela::bench
