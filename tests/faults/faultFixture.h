// What the tests under faults share: how long they run, children with a past, and a look at whole files.
#pragma once

#include "support/appFixture.h"
#include "support/files.h"

namespace torvela {

/// The second number where TORVELA_LONG_RUN is set.
inline int shortOrLong(int usually, int inTheLongRun)
{
    return qEnvironmentVariableIsSet("TORVELA_LONG_RUN") ? inTheLongRun : usually;
}

/// The tables whose cached records differ from those in the files. A child must have been chosen.
QStringList staleCaches(const Database& db);

class FaultFixture : public AppFixture {
protected:
    /// Puts a child into a slot of the running app, with lessons answered on the days before today.
    /// The child's grade is the one that the next start opens.
    void raiseChild(int gakunenn, int slot, int charaId, int lessons);

    /// In the order of a backup archive.
    static QStringList userFiles();
    QStringList tablesIn(const QString& file) const;
    /// Every row of every file, but for the two records that note work under way. Checks their integrity too.
    QStringList allRows() const;
    /// What lies in the documents folder beside the app's lasting files.
    QStringList strayFiles() const;

    /// The bytes that a file would have after these statements.
    QByteArray changedCopy(const QString& file, const QString& statements) const;
    /// The entries of a backup in which each file differs from the device's.
    std::vector<ArchiveEntry> otherDevicesFiles() const;
};

} // namespace torvela
