// How the benchmarks take their figures, and the table in which each stands beside its target.
#pragma once

#include <QProcess>

#include <benchmark/benchmark.h>
#include <functional>

namespace torvela::bench {

using benchmark::State;
using Samples = std::vector<double>;

/// For work that waits on the disk or on other processes. A busy machine adds to it.
double wallMs(const std::function<void()>& work);
/// For work that only computes. A busy machine hardly changes it.
double processorMs(const std::function<void()>& work);

/// One sample for each iteration of the benchmark.
Samples sample(State& state, const std::function<double()>& take);
double median(Samples samples);
double worst(const Samples& samples);

/// Adds a line to the table. The figure is to be at most its target.
void report(State& state, const std::string& what, double measured, double target);

/// A documents folder of the benchmark's own with the eighteen children of household.h.
QString household();

/// The path of one of the project's programs.
QString program(const QString& name);
/// Runs a program to its end and gives its output. Throws if it fails.
QByteArray outputOf(QProcess& process, const QString& name, const QStringList& arguments);

class Table : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    int misses() const { return m_misses; }

private:
    int m_misses = 0;
};

} // namespace torvela::bench
