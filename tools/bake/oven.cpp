/*
 * Decides which jobs are out of date by comparing their stamps, hashes of what a job depends on,
 * with those kept in the folder's .stamps file, then runs the due ones on a thread pool. Each job
 * first claims its outputs, and whatever stays unclaimed is deleted before any work starts. The
 * workers share the stamps, the first failure and the count of finished jobs, all under one mutex.
 */
#include "bake/oven.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLockFile>
#include <QSet>
#include <QThreadPool>

#include <cstdio>
#include <mutex>

namespace torvela::bake {
namespace {

struct CodeDigest {
    const char* path;
    const char* digest;
};

constexpr CodeDigest codeDigests[] = {
#include "codeDigests.inc"
};

// The digests of the baker's own code are compiled in, so a change in a job's code folder changes
// its stamp just as a change in its data does.
QByteArray stampOf(const Job& job)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const std::string folder = job.code.toStdString();
    for (const auto& [path, digest] : codeDigests)
        if (std::string_view(path).starts_with(folder))
            hash.addData(QByteArrayView(digest));
    hash.addData(job.outputs.join('\n').toUtf8());
    hash.addData(job.fingerprint);
    return hash.result().toHex();
}

/// Which job made each output: a line "stamp output" is added as soon as the job is done, so that an
/// interrupted bake keeps its work. An output that is out of date or being written has the stamp "-".
class Stamps {
public:
    explicit Stamps(const QDir& folder) : m_folder(folder), m_file(folder.filePath(".stamps"))
    {
        if (!m_file.open(QIODevice::ReadWrite))
            throw Error(m_file.fileName(), m_file.errorString());
        // A later line for an output replaces an earlier one, so "- a.mp3" followed by a stamped
        // line for a.mp3 counts as done.
        for (const QByteArray& line : m_file.readAll().split('\n'))
            if (const auto space = line.indexOf(' '); space > 0)
                m_found[QString::fromUtf8(line.mid(space + 1))] = line.left(space);
        m_file.resize(0);
    }

    /// Carries the job's outputs over from the last bake, and tells whether they are up to date.
    bool claim(const Job& job)
    {
        const QByteArray stamp = stampOf(job);
        bool fresh = true;
        // `fresh` stands last so that take runs for every output: one left in m_found would be
        // deleted by removeUnclaimed.
        for (const QString& output : job.outputs)
            fresh = m_found.take(output) == stamp && m_folder.exists(output) && fresh;
        add(job, fresh ? stamp : "-");
        return fresh;
    }

    void removeUnclaimed()
    {
        for (const QString& output : m_found.keys())
            m_folder.remove(output);
        // Written out before any work starts, so that outputs which a killed bake leaves half done
        // are still marked "-".
        m_file.flush();
    }

    void done(const Job& job)
    {
        add(job, stampOf(job));
        m_file.flush();
    }

private:
    void add(const Job& job, const QByteArray& stamp)
    {
        for (const QString& output : job.outputs)
            m_file.write(stamp + ' ' + output.toUtf8() + '\n');
    }

    QDir m_folder;
    QFile m_file;
    QHash<QString, QByteArray> m_found;
};

void refuseDoubles(const Jobs& jobs)
{
    QHash<QString, QString> makers;
    for (const Job& job : jobs)
        for (const QString& output : job.outputs) {
            if (makers.contains(output))
                throw Error(job.source, output + " is also made by " + makers[output]);
            makers[output] = job.source;
        }
}

/// The line that says why the job failed, or nothing.
std::optional<QString> attempt(const Job& job, const QDir& folder)
{
    QStringList paths;
    for (const QString& output : job.outputs) {
        paths << folder.absoluteFilePath(output);
        folder.mkpath(QFileInfo(paths.last()).path());
    }
    try {
        job.work(paths);
        return std::nullopt;
    } catch (const std::exception& error) {
        const QString line = error.what();
        return line.startsWith(job.source) ? line : job.source + ": " + line;
    }
}

// `done` must be at least 1, as done - 1 would wrap. Of 50 jobs the 5th prints, since 100 / 50 is
// 2 and 80 / 50 is 1, but the 4th doesn't.
void showProgress(size_t done, size_t total)
{
    constexpr size_t steps = 20;
    if (done * steps / total != (done - 1) * steps / total && total > steps)
        std::printf("Baking %zu of %zu\n", done, total);
    std::fflush(stdout);
}

} // namespace

void runJobs(const Jobs& jobs, const QDir& folder, const QString& only)
{
    QElapsedTimer clock;
    clock.start();
    refuseDoubles(jobs);

    folder.mkpath(".");
    QLockFile lock(folder.filePath(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.lock())
        throw Error(folder.path(), "can't be written");

    Stamps stamps(folder);
    std::vector<const Job*> due;
    // claim comes first, so a job that `only` leaves out still keeps its outputs from removal; if
    // they are stale, they are marked "-" and wait for a later bake.
    for (const Job& job : jobs)
        if (!stamps.claim(job) && (job.source.contains(only) || !job.outputs.filter(only).isEmpty()))
            due.push_back(&job);
    stamps.removeUnclaimed();

    std::mutex mutex;
    std::optional<QString> failure;
    size_t done = 0;
    QThreadPool pool;
    for (const Job* job : due)
        pool.start([&, job] {
            // After a failure the jobs still queued return at once, while those already running
            // finish and are stamped if they succeed.
            if (const std::scoped_lock guard(mutex); failure)
                return;
            // Runs without the mutex, or the jobs would go one at a time.
            const auto problem = attempt(*job, folder);
            const std::scoped_lock guard(mutex);
            if (problem) {
                failure = failure.value_or(*problem);
                return;
            }
            stamps.done(*job);
            showProgress(++done, due.size());
        });
    pool.waitForDone();
    if (failure)
        throw Error(*failure);
    std::printf("Baked %zu of %zu in %.1f s\n", done, jobs.size(), clock.elapsed() / 1000.0);
}

} // namespace torvela::bake
