/*
 * Packs and unpacks archives with libzip, each job on a thread of its own. compress() and
 * extract() wrap pack() and unpack() as jobs for run(), which calls the listener afterwards if the
 * owner still lives. Extraction fills a staging folder entry by entry, and the first entry that is
 * refused or can't be read ends it and has the folder removed.
 */
#include "engine/zip.h"

#include <QDir>
#include <QPointer>
#include <QThread>

#include <array>
#include <sys/stat.h>
#include <zip.h>

namespace torvela {
namespace {

using Outcome = Extraction::Outcome;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// An archive dropped on an early return is discarded, so none of its pending changes are written.
Archive openArchive(const QString& path, int flags)
{
    return {zip_open(QFile::encodeName(path).constData(), flags, nullptr), zip_discard};
}

bool pack(const QDir& folder, const QStringList& names, const QString& path)
{
    constexpr int fastest = 1;
    // ZIP_CREATE would open an existing archive and add to it, so the old one has to go first.
    QFile::remove(path);
    Archive archive = openArchive(path, ZIP_CREATE);
    if (!archive)
        return false;
    for (const QString& name : names) {
        const QByteArray file = QFile::encodeName(folder.filePath(name));
        // The file is read only when the archive is closed, so it must stay in place until then.
        // The archive owns the source once the add succeeds; after a failure it is still ours to
        // free. A name listed twice fails the add.
        zip_source_t* source = zip_source_file(archive.get(), file.constData(), 0, 0);
        const zip_int64_t index = zip_file_add(archive.get(), name.toUtf8().constData(), source, 0);
        if (index < 0) {
            zip_source_free(source);
            return false;
        }
        zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, fastest);
    }
    // Closing writes the archive, and frees the handle only if that went well.
    return zip_close(archive.get()) == 0 && archive.release() != nullptr;
}

/// A name that stays in the staging folder: one that names no other folder.
bool isBareFileName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\');
}

bool isRegularFile(zip_t& archive, int index)
{
    constexpr zip_uint32_t dosFolder = 0x10;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(&archive, index, 0, &system, &attributes);
    // The upper half of the attributes holds the Unix mode, if there is one. A symbolic link is
    // refused by its type, while an archive that records no mode gives 0 and passes.
    const zip_uint32_t type = (attributes >> 16) & S_IFMT;
    return (type == 0 || type == S_IFREG) && (attributes & dosFolder) == 0;
}

/// Counts the bytes as they come, since the size that an archive declares may be a lie.
Outcome unpackEntry(zip_t& archive, int index, const QString& path, qint64 maxBytes)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(&archive, index, 0),
                                                                   zip_fclose);
    // Unbuffered, so that a full disk shows at the write itself.
    QFile file(path);
    if (!entry || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Outcome::unreadable;
    std::array<char, 1 << 16> buffer;
    // Only 0 ends the loop; an error is negative and is caught in the body.
    while (const zip_int64_t count = zip_fread(entry.get(), buffer.data(), buffer.size())) {
        // Tested before the write, so the file never outgrows the limit: with 100000 allowed, a
        // second full block of 65536 is refused and not written.
        if (file.pos() + count > maxBytes)
            return Outcome::refused;
        if (count < 0 || file.write(buffer.data(), count) != count)
            return Outcome::unreadable;
    }
    return Outcome::success;
}

Extraction unpack(const QString& path, const QDir& staging, const ArchiveRules& rules)
{
    const Archive archive = openArchive(path, ZIP_RDONLY);
    if (!archive || !staging.mkpath("."))
        return {Outcome::unreadable};
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > rules.maxEntries)
        return {Outcome::refused};

    QStringList names;
    for (int index = 0; index < count; ++index) {
        const QString name = QString::fromUtf8(zip_get_name(archive.get(), index, 0));
        // These checks come before anything is written for the entry. A missing name reads as
        // empty and is refused, and a repeated one would overwrite the earlier file.
        if (!isBareFileName(name) || names.contains(name) || !isRegularFile(*archive, index))
            return {Outcome::refused};
        const Outcome outcome = unpackEntry(*archive, index, staging.filePath(name), rules.maxEntryBytes);
        if (outcome != Outcome::success)
            return {outcome};
        names.append(name);
    }
    // Runs on the job's thread, once all the files are in the staging folder.
    if (rules.examine && !rules.examine(names))
        return {Outcome::refused};
    return {Outcome::success, names};
}

} // namespace

Zip::~Zip()
{
    // Destroying a running QThread aborts the program, so this blocks until the jobs are done.
    for (QThread* job : m_jobs.findChildren<QThread*>())
        job->wait();
}

template <class Result>
void Zip::run(QObject& owner, std::function<Result()> job, std::function<void(const Result&)> listener)
{
    // Shared by the thread and the finishing step; the step reads it only after the wait, when the
    // job no longer writes.
    const auto result = std::make_shared<Result>();
    QThread* thread = QThread::create([result, job = std::move(job)] { *result = job(); });
    // Makes the thread one that the destructor finds and waits for.
    thread->setParent(&m_jobs);
    QObject::connect(thread, &QThread::finished, &m_jobs,
                     [thread, result, alive = QPointer(&owner), listener = std::move(listener)] {
                         // The signal is sent while the thread is still winding down, too early to
                         // delete it.
                         thread->wait();
                         delete thread;
                         if (alive)
                             listener(*result);
                     });
    thread->start();
}

void Zip::compress(QObject& owner, const QString& folder, const QStringList& names, const QString& archive,
                   std::function<void(bool)> listener)
{
    // Copies the arguments, since the job outlives this call's references.
    run<bool>(
        owner, [=] { return pack(folder, names, archive); }, std::move(listener));
}

void Zip::extract(QObject& owner, const QString& archive, const QString& staging, ArchiveRules rules,
                  std::function<void(const Extraction&)> listener)
{
    const auto job = [archive, staging, rules = std::move(rules)] {
        QDir folder(QDir(staging).absolutePath());
        // Whatever the folder held is lost, so that leftovers can't mix with the new files;
        // unpack() creates it again.
        folder.removeRecursively();
        Extraction extraction = unpack(archive, folder, rules);
        if (extraction.outcome != Outcome::success)
            folder.removeRecursively();
        return extraction;
    };
    run<Extraction>(owner, job, std::move(listener));
}

} // namespace torvela
