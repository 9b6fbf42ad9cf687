/*
 * Times work, reduces the samples to one figure and prints it beside its limit. A benchmark hands
 * its figure to report, which stores it and its target as two counters of the benchmark's state;
 * Table later pairs them by name, prints a row and counts the misses. The filled documents folder
 * is shared by all benchmarks in the process.
 */
#include "bench/measure.h"

#include "bench/household.h"

#include <QTemporaryDir>

#include <ctime>

namespace torvela::bench {
namespace {

constexpr auto targetSuffix = ", at most";

} // namespace

double wallMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Counts the processor time of all this process's threads, but not that of programs it starts.
double processorMs(const std::function<void()>& work)
{
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
}

// This uses up the benchmark's iterations, so it can be called once in a run.
Samples sample(State& state, const std::function<double()>& take)
{
    Samples samples;
    while (state.KeepRunning())
        samples.push_back(take());
    return samples;
}

// Sorts its own copy. Of four samples it takes the third, the upper middle one; with none, at()
// throws.
double median(Samples samples)
{
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

double worst(const Samples& samples)
{
    return std::ranges::max(samples);
}

// The name is the key, so a second report under the same name replaces the first.
void report(State& state, const std::string& what, double measured, double target)
{
    state.counters[what] = measured;
    state.counters[what + targetSuffix] = target;
}

QString household()
{
    // Filled on the first call and removed when the process ends. What one benchmark changes in
    // it, the next one finds.
    static const QTemporaryDir folder;
    if (QDir(folder.path()).isEmpty())
        fillHousehold(folder.path());
    return folder.path();
}

QString program(const QString& name)
{
    return TORVELA_BIN_DIR "/" + name;
}

QByteArray outputOf(QProcess& process, const QString& name, const QStringList& arguments)
{
    process.start(program(name), arguments);
    // There is no time limit. The wait also fails if the program could not start, and a crash is
    // checked apart from the exit code.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw std::runtime_error((name + " failed: " + process.readAllStandardError()).toStdString());
    return process.readAllStandardOutput();
}

bool Table::ReportContext(const Context& context)
{
    const std::vector<double>& load = context.cpu_info.load_avg;
    // The column widths match those in ReportRuns.
    std::printf("%d cores, load %.1f\n%-26s %-44s %9s %8s\n", context.cpu_info.num_cpus,
                load.empty() ? 0 : load.front(), "benchmark", "figure", "measured", "at most");
    return true;
}

void Table::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs)
        for (const auto& [what, measured] : run.counters) {
            // Counters without a target are skipped, which also drops the targets themselves:
            // nothing is named "x, at most, at most".
            const auto target = run.counters.find(what + targetSuffix);
            if (target == run.counters.end())
                continue;
            // A figure equal to its target passes.
            const bool missed = measured.value > target->second.value;
            m_misses += missed ? 1 : 0;
            std::printf("%-26s %-44s %9.2f %8.4g%s\n", run.run_name.function_name.c_str(), what.c_str(),
                        measured.value, target->second.value, missed ? "  MISSED" : "");
        }
    std::fflush(stdout);
}

} // namespace torvela::bench
