// One piece of the baker's work, and what all who make such pieces share.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

namespace torvela::bake {

struct Job {
    QString source;         ///< Named when the work fails: "art/sound/click.txt".
    QStringList outputs;    ///< Below the assets folder: "sound/click.mp3".
    QByteArray fingerprint; ///< All the data that the work reads. The work runs again when it changes...
    QString code;           ///< ...or when a file changes in this folder of the baker: "sound".
    /// Writes the outputs to the given paths, whose folders exist, or throws. Runs beside other jobs.
    std::function<void(const QStringList& paths)> work;
};

using Jobs = std::vector<Job>;

/// Stops the bake with one line.
struct Error : std::runtime_error {
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    Error(const QString& source, const QString& message) : Error(source + ": " + message) {}
};

/// The project's folder. Paths are written from its top: "art/images/icon.svg".
class Sources {
public:
    explicit Sources(const QString& root) : m_root(root) {}

    QString path(const QString& source) const { return m_root.filePath(source); }
    bool has(const QString& source) const { return m_root.exists(source); }
    QString read(const QString& source) const;
    /// The files in and below `folder` that match a pattern such as "*.svg", sorted.
    QStringList list(const QString& folder, const QString& pattern) const;

private:
    QDir m_root;
};

void writeFile(const QString& path, const QByteArray& bytes);

} // namespace torvela::bake
