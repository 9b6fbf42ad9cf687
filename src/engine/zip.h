// The zip archiver. It works off the event thread and reports back on it.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

namespace torvela {

/// What an archive may hold, beyond the fixed rule: only regular files, under distinct names with no folder.
struct ArchiveRules {
    int maxEntries = 0;
    qint64 maxEntryBytes = 0;
    /// Judges the unpacked files, given in the archive's order. Runs off the event thread.
    std::function<bool(const QStringList& names)> examine;
};

struct Extraction {
    enum class Outcome {
        unreadable, ///< not a zip archive, a damaged one, or no room to unpack it
        refused,    ///< against the rules
        success
    };

    Outcome outcome = Outcome::unreadable;
    QStringList names; ///< in the archive's order, after a success
};

/// A listener is called once, never from inside the call, unless its owner has died by then.
class Zip {
public:
    Zip() = default;
    ~Zip(); ///< waits for the jobs under way

    /// Stores the named files of `folder`, in that order, under their bare names. A failure leaves no
    /// archive.
    void compress(QObject& owner, const QString& folder, const QStringList& names, const QString& archive,
                  std::function<void(bool succeeded)> listener);

    /// Unpacks into the folder `staging`, which is made afresh, and removed again unless all went well.
    void extract(QObject& owner, const QString& archive, const QString& staging, ArchiveRules rules,
                 std::function<void(const Extraction&)> listener);

    /// Whether a job has yet to report.
    bool busy() const { return !m_jobs.children().isEmpty(); }

private:
    template <class Result>
    void run(QObject& owner, std::function<Result()> job, std::function<void(const Result&)> listener);

    QObject m_jobs;
};

} // namespace torvela
