#include "dbUtil/fileSwap.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace torvela {
namespace {

constexpr auto undoName = "restore.undo";

/// Brings a file, or a folder's list of names, onto the disk, so that a power cut keeps the order of steps.
bool flush(const QString& path)
{
    const int descriptor = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool flushed = fsync(descriptor) == 0;
    close(descriptor);
    return flushed;
}

} // namespace

bool moveOnto(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

QString swapStaging(const QDir& documents)
{
    return documents.filePath("restore.staging");
}

bool swapInStagedFiles(const QDir& documents, const QStringList& names)
{
    const QDir staging(swapStaging(documents));
    const QDir undo(documents.filePath(undoName));
    const auto setAside = [&](const QString& name) {
        return !documents.exists(name) || moveOnto(documents.filePath(name), undo.filePath(name));
    };
    const auto replace = [&](const QString& name) {
        // A journal goes with its file: SQLite would roll it back into the new one.
        return flush(staging.filePath(name)) && setAside(name + "-journal") && setAside(name) &&
               moveOnto(staging.filePath(name), documents.filePath(name));
    };
    const bool swapped = documents.mkdir(undoName) && std::ranges::all_of(names, replace) &&
                         flush(documents.path()) && moveOnto(undo.path(), staging.filePath(undoName));
    flush(documents.path());
    undoUnfinishedSwap(documents);
    return swapped;
}

bool undoUnfinishedSwap(const QDir& documents)
{
    QDir(swapStaging(documents)).removeRecursively();
    const QDir undo(documents.filePath(undoName));
    for (const QString& name : undo.entryList(QDir::Files))
        moveOnto(undo.filePath(name), documents.filePath(name));
    return !undo.exists() || documents.rmdir(undoName);
}

} // namespace torvela
