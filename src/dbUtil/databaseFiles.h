// The documents folder, and the handles on the eight database files in it.
#pragma once

#include "dbUtil/connection.h"
#include "dbUtil/fileKinds.h"

#include <QDir>

#include <vector>

namespace torvela {

/// A user file that was found damaged. It lies beside its fresh successor under another name.
struct DamagedFile {
    QString name;
    QString keptAs;
};

class DatabaseFiles {
public:
    /// Opens the files in a folder that the start has checked, making those that are missing for their owner
    /// only (and the folder, where a test has none). A damaged master file starts afresh, and a damaged user
    /// file is set aside. Throws StartError for a file that is locked or can't be read or written.
    DatabaseFiles(const QString& documents, DebugLog printDebug);

    const QDir& documents() const { return m_documents; }
    const std::vector<DamagedFile>& damagedFiles() const { return m_damagedFiles; }

    Connection& masterDb() { return m_files.front().db; }
    Connection& allCustomDb() { return m_files.back().db; }
    /// Outside grades 1 to 6, a closed handle on which every statement fails.
    Connection& customDb(int gakunenn);

    void onWriteFault(const Connection::FaultListener& listener);
    void onLockWait(const Connection::WaitListener& listener);
    bool hasKeptEvents() const;
    /// Each file but `except` writes what it keeps. False while one still can't.
    bool writeKept(const Connection* except = nullptr);

    // For replacing files. One that can't be opened again is logged and stays closed.
    void reopenMasterFile();
    bool replaceUserFiles(const QStringList& names);

private:
    struct File {
        QString name;
        FileKind kind;
        Connection db;
    };

    FileState open(File& file);
    void reopen(File& file);
    void clearAway(const File& damaged);
    QString failureOf(const File& file) const;

    QDir m_documents;
    std::vector<File> m_files; ///< the master file, the grades at their numbers, the app-wide file
    Connection m_noFile;
    std::vector<DamagedFile> m_damagedFiles;
};

} // namespace torvela
