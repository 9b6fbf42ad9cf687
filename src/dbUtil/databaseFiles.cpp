#include "dbUtil/databaseFiles.h"

#include "base/config.h"
#include "dbUtil/fileSwap.h"
#include "dbUtil/masterRecords.h"

#include <QFile>

#include <algorithm>
#include <fcntl.h>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

namespace torvela {
namespace {

/// Makes a missing record file for its owner alone, and closes one that others may use. Only takes rights
/// away, so that a file which its owner has protected stays so. Through the file's own descriptor and never
/// through a link: a link planted at the name is left for the opening to refuse.
void keepToOwner(const QString& path)
{
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
               S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return;
    struct stat found {};
    constexpr mode_t others = S_IRWXG | S_IRWXO;
    // Some file systems have no rights to set.
    if (fstat(descriptor, &found) == 0 && (found.st_mode & others) != 0)
        fchmod(descriptor, found.st_mode & ~others & 07777);
    close(descriptor);
}

QString unusedName(const QDir& folder, const QString& wanted)
{
    QString name = wanted;
    for (int number = 2; folder.exists(name); ++number)
        name = wanted + '-' + QString::number(number);
    return name;
}

} // namespace

DatabaseFiles::DatabaseFiles(const QString& documents, DebugLog printDebug)
    : m_documents(QDir(documents).absolutePath())
{
    if (!m_documents.mkpath("."))
        throw StartError("can't make the documents folder " + documents, StartError::Subject::documentsFolder,
                         documents);
    if (!undoUnfinishedSwap(m_documents))
        throw StartError("can't undo the unfinished restore in " + documents,
                         StartError::Subject::documentsFolder, documents);

    m_files.push_back({masterFileName, FileKind::master, Connection(printDebug)});
    for (int gakunenn = 1; gakunenn <= gradeCount; ++gakunenn)
        m_files.push_back({gradeFileName(gakunenn), FileKind::grade, Connection(printDebug)});
    m_files.push_back({allCustomFileName, FileKind::allCustom, Connection(printDebug)});

    // Nothing is set aside until the start is sure to go on, or nobody would be told of it.
    std::vector<File*> damaged;
    for (File& file : m_files) {
        const FileState state = open(file);
        if (state == FileState::unavailable)
            throw StartError(failureOf(file), StartError::Subject::recordFile,
                             m_documents.filePath(file.name));
        if (state == FileState::damaged)
            damaged.push_back(&file);
    }
    for (File* file : damaged) {
        clearAway(*file);
        if (open(*file) != FileState::sound)
            throw StartError(failureOf(*file), StartError::Subject::recordFile,
                             m_documents.filePath(file->name));
    }
}

Connection& DatabaseFiles::customDb(int gakunenn)
{
    return gakunenn >= 1 && gakunenn <= gradeCount ? m_files[gakunenn].db : m_noFile;
}

void DatabaseFiles::onWriteFault(const Connection::FaultListener& listener)
{
    for (File& file : m_files)
        file.db.onWriteFault(listener);
}

void DatabaseFiles::onLockWait(const Connection::WaitListener& listener)
{
    for (File& file : m_files)
        file.db.onLockWait(listener);
}

bool DatabaseFiles::hasKeptEvents() const
{
    return std::ranges::any_of(m_files, [](const File& file) { return file.db.hasKeptEvents(); });
}

bool DatabaseFiles::writeKept(const Connection* except)
{
    bool written = true;
    for (File& file : m_files)
        if (&file.db != except)
            written = file.db.writeKept() != Replay::refused && written;
    return written;
}

void DatabaseFiles::reopenMasterFile()
{
    reopen(m_files.front());
}

bool DatabaseFiles::replaceUserFiles(const QStringList& names)
{
    for (File& file : std::span(m_files).subspan(1))
        file.db.close();
    const bool swapped = swapInStagedFiles(m_documents, names);
    for (File& file : std::span(m_files).subspan(1))
        reopen(file);
    return swapped;
}

FileState DatabaseFiles::open(File& file)
{
    const QString path = m_documents.filePath(file.name);
    keepToOwner(path);
    const FileState state = file.db.open(path);
    if (state != FileState::sound || hasOurColumns(file.db, file.kind))
        return state;
    file.db.close();
    return FileState::damaged;
}

void DatabaseFiles::reopen(File& file)
{
    if (open(file) != FileState::sound)
        logError(failureOf(file));
}

void DatabaseFiles::clearAway(const File& damaged)
{
    if (damaged.kind == FileKind::master) {
        logError(damaged.name + " is damaged and will be rebuilt");
        m_documents.remove(damaged.name);
        return;
    }
    const QString keptAs = unusedName(m_documents, damaged.name + ".damaged");
    if (!m_documents.rename(damaged.name, keptAs))
        throw StartError("can't set the damaged file " + m_documents.filePath(damaged.name) + " aside",
                         StartError::Subject::recordFile, m_documents.filePath(damaged.name));
    m_documents.rename(damaged.name + "-journal", keptAs + "-journal");
    logError(damaged.name + " is damaged and has been kept as " + keptAs);
    m_damagedFiles.push_back({damaged.name, keptAs});
}

QString DatabaseFiles::failureOf(const File& file) const
{
    return "can't use " + m_documents.filePath(file.name) + ": " + file.db.openFailure();
}

} // namespace torvela
