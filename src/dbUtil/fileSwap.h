// Replaces several files of the documents folder as one, whenever the process may be killed.
//
// The old files are moved into an undo folder one by one, and the swap counts only once that folder has
// gone. Whoever finds it puts them back.
#pragma once

#include <QDir>

namespace torvela {

/// Unlike QFile::rename, it replaces the target in one step and never falls back on copying.
bool moveOnto(const QString& from, const QString& to);

/// Where the new files are gathered.
QString swapStaging(const QDir& documents);

/// Moves the named files from the staging folder over those of the documents folder, which must be closed.
/// After a failure all the old ones are in place. The staging folder is removed.
bool swapInStagedFiles(const QDir& documents, const QStringList& names);

/// Undoes a swap that was cut off, and removes what was staged. False if an old file can't be put back.
bool undoUnfinishedSwap(const QDir& documents);

} // namespace torvela
