// The part of Transfers that brings a backup back: download, examine in a staging folder, swap in.

#include "base/dates.h"
#include "dbUtil/fileSwap.h"
#include "engine/diskSpace.h"
#include "rules/restoreCode.h"
#include "rules/transfers.h"

#include <QRegularExpression>

namespace torvela {
namespace {

constexpr auto earlierFileName = "custom.sqlite";
constexpr qint64 maxFileBytes = 32 << 20;

/// A step of the restore address, which goes into it unescaped: letters, digits, '_', '-' and '.', and no dot
/// first.
bool isSafePathSegment(const QString& name)
{
    // No slash can pass, so the name stays a single step of the path, and ".." fails on its first
    // character. Unlike $, \z does not let a trailing line break through.
    static const QRegularExpression safe(R"(\A[0-9A-Za-z_-][0-9A-Za-z_.-]*\z)");
    return safe.match(name).hasMatch();
}

/// Exactly the expected files, the first of them first, and each a sound one of its kind.
ArchiveRules rulesFor(const QStringList& expected, const QString& staging)
{
    // The check holds its own copies of both arguments, so it stays valid after this function has
    // returned.
    return {int(expected.size()), maxFileBytes, [expected, staging](const QStringList& names) {
                const auto isSound = [&staging](const QString& name) {
                    return isSoundFile(staging + '/' + name,
                                       name == allCustomFileName ? FileKind::allCustom : FileKind::grade);
                };
                // The permutation test comes first because it also refuses missing, extra and
                // repeated names. With files expected, it stops an empty list before first() is
                // called on it.
                return std::ranges::is_permutation(names, expected) && names.first() == expected.first() &&
                       std::ranges::all_of(names, isSound);
            }};
}

/// Makes the earlier app's staged file one of our grade files.
bool adoptEarlierFile(QDir staging, const QString& name)
{
    Connection file;
    if (file.open(staging.filePath(earlierFileName)) != FileState::sound)
        return false;
    // The table is dropped and the connection closed before the file gets its new name, so no open
    // connection is left on it when it is swapped in.
    dropTable(file, "userBackUp");
    file.close();
    return staging.rename(earlierFileName, name);
}

} // namespace

void Transfers::restore(const QString& code)
{
    const std::optional<QString> prefix = codePrefix(m_db);
    // A missing prefix or an unfit app name becomes an empty source, which beginRestore turns into
    // an ordinary failure. With prefix "1.0_", the code "ABCDE12345" becomes "1.0_ABCDE12345".
    const bool usable = prefix && isSafePathSegment(m_record.appName);
    beginRestore(usable ? std::optional(Source{m_record.appName, *prefix + code}) : std::nullopt);
}

void Transfers::restore2(int gakunenn, const QString& code)
{
    // The folder holds a slash and is built here from a number, so it does not go through
    // isSafePathSegment. The grade in the last field makes the later steps expect the earlier
    // app's single file.
    beginRestore(Source{"torvela/" + QString::number(gakunenn), earlierAppPrefix + code, gakunenn});
}

void Transfers::beginRestore(const std::optional<Source>& source)
{
    // The flag is saved before any other step, so if the app is killed midway, the next start
    // finds it and clears the restore.
    m_record.restoreFlg = true;
    saveRecord();
    checkVersion(&Transfers::failRestore, TransferEnd::restoreFailed,
                 [this, source] { source ? download(*source) : failRestore(TransferEnd::restoreFailed); });
}

void Transfers::download(const Source& source)
{
    // The code is saved before the download because clearRestore finds the archive by it, even
    // after a restart.
    m_record.inputRestoreCode = source.fullCode;
    saveRecord();
    const QString path = "/upload/" + source.folder + '/' + source.fullCode + ".zip";
    // An HTTP error is reported as an unknown code, a network error as a download that broke off.
    m_serverUtil.downloadArchive(*this, path, [this, source](const HttpResponse& response) {
        switch (response.outcome()) {
        case HttpResponse::Outcome::success: return unpack(source);
        case HttpResponse::Outcome::networkError: return failRestore(TransferEnd::downloadBrokeOff);
        case HttpResponse::Outcome::httpError:
            return failRestore(source.earlierGrade ? TransferEnd::unknownEarlierCode
                                                   : TransferEnd::unknownCode);
        }
    });
}

void Transfers::unpack(const Source& source)
{
    m_record.doRestoreDate = dateText(m_clock.today());
    saveRecord();
    const QString staging = swapStaging(m_db.documents());
    const QStringList expected = source.earlierGrade ? QStringList{earlierFileName} : userFileNames();
    const auto unpacked = [this, source](const Extraction& extraction) {
        // The archive goes whatever the outcome, since a success needs only the staged files from
        // here on.
        removeArchive(m_db, source.fullCode);
        switch (extraction.outcome) {
        case Extraction::Outcome::unreadable: return failRestore(TransferEnd::unreadableArchive);
        case Extraction::Outcome::refused: return failRestore(TransferEnd::refusedArchive);
        case Extraction::Outcome::success: m_clock.after(*this, 100, [this, source] { apply(source); });
        }
    };
    // The rules examine the files in staging, so the user's own files are untouched until apply
    // swaps them.
    m_zip.extract(*this, m_db.documents().filePath(source.fullCode + ".zip"), staging,
                  rulesFor(expected, staging), unpacked);
}

void Transfers::apply(const Source& source)
{
    QDir staging(swapStaging(m_db.documents()));
    const QStringList names =
        source.earlierGrade ? QStringList{gradeFileName(*source.earlierGrade)} : userFileNames();
    // The earlier file must be adopted first, because replaceUserFiles looks for it under the
    // grade file's name. If either step fails, the staging folder is removed and the restore ends
    // as refused.
    if ((source.earlierGrade && !adoptEarlierFile(staging, names.first())) || !m_db.replaceUserFiles(names)) {
        staging.removeRecursively();
        return failRestore(TransferEnd::refusedArchive);
    }
    // Clearing comes after the swap, so that it applies to the record as the restore left it. The
    // last backup's code is emptied too, and madeCodeLabel then shows that there is none.
    clearBackUp(m_db);
    clearRestore(m_db);
    m_ended(TransferEnd::restored);
}

void Transfers::failRestore(TransferEnd end)
{
    clearRestore(m_db);
    // On a full disk the archive can be neither stored nor unpacked, and the server and the file are not to
    // blame.
    const bool mayBeRoom = end == TransferEnd::restoreFailed || end == TransferEnd::downloadBrokeOff ||
                           end == TransferEnd::unreadableArchive || end == TransferEnd::refusedArchive;
    // The unknown-code ends keep their own message, since there the server did answer.
    if (mayBeRoom && isOutOfRoom(m_db.documents().path()))
        end = TransferEnd::noRoomToRestore;
    m_ended(end);
}

} // namespace torvela
