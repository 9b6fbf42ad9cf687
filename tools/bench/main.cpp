// torvela-bench: prints every speed that matters beside its target, and fails if one is missed.

#include "base/log.h"
#include "bench/measure.h"

#include <QApplication>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    torvela::bench::Table table;
    try {
        benchmark::RunSpecifiedBenchmarks(&table);
    } catch (const std::exception& error) {
        torvela::logError(error.what());
        return EXIT_FAILURE;
    }
    return table.misses() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
