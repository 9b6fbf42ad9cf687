// torvela-bake: turns art/ and content/ into the pictures, sounds and animations that the app loads.
#include "bake/oven.h"
#include "bake/sound/soundJobs.h"
#include "bake/svg/imageJobs.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace torvela::bake;

namespace {

Jobs assetJobs(const Sources& sources)
{
    Library library(sources);
    Jobs jobs;
    const auto add = [&jobs](Jobs more) { std::ranges::move(more, std::back_inserter(jobs)); };
    add(imageJobs(sources, library));
    add(soundJobs(sources));
    return jobs;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QCommandLineOption source("source", "The folder that holds art/ and content/.", "DIR",
                                    TORVELA_SOURCE_DIR);
    const QCommandLineOption assets("assets", "The folder to bake into.", "DIR", TORVELA_ASSETS_DIR);
    const QCommandLineOption only("only", "Bake only what has TEXT in its name or its source's.", "TEXT");
    QCommandLineParser flags;
    flags.setApplicationDescription("Bakes Torvela's pictures, sounds and animations.");
    flags.addHelpOption();
    flags.addOptions({source, assets, only});
    flags.process(application);

    try {
        const Sources sources(flags.value(source));
        runJobs(assetJobs(sources), flags.value(assets), flags.value(only));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "torvela-bake: %s\n", error.what());
        return 1;
    }
    return 0;
}
