/*
 * Runs a backup as a chain of callbacks: version check, archive, upload, result. The shared record
 * is saved before the steps that can fail, so the disk shows how far a backup has come. Success
 * ends in the listener directly, and failures go through failBackUp.
 */
#include "rules/transfers.h"

#include "base/dates.h"
#include "engine/diskSpace.h"
#include "rules/restoreCode.h"

namespace torvela {

Transfers::Transfers(Database& db, ServerUtil& serverUtil, Zip& zip, Clock& clock, Listener ended)
    : m_db(db), m_serverUtil(serverUtil), m_zip(zip), m_clock(clock), m_ended(std::move(ended))
{
}

// `failure` is used for an HTTP error alone; the other two faults have ends of their own.
void Transfers::checkVersion(void (Transfers::*fail)(TransferEnd), TransferEnd failure, Action goOn)
{
    m_serverUtil.getAppVersion(*this, [this, fail, failure, goOn = std::move(goOn)](VersionCheck result) {
        switch (result) {
        case VersionCheck::ok: return goOn();
        case VersionCheck::networkError: return (this->*fail)(TransferEnd::serverUnreachable);
        case VersionCheck::appIsOlder: return (this->*fail)(TransferEnd::appIsOlder);
        case VersionCheck::httpError: return (this->*fail)(failure);
        }
    });
}

void Transfers::backUp()
{
    m_record.restoreCode.clear();
    m_record.makeBackUpDate.clear();
    // Stays set on disk until the upload has succeeded.
    m_record.backUpFlg = true;
    saveRecord();
    checkVersion(&Transfers::failBackUp, TransferEnd::backUpFailed, [this] { makeArchive(); });
}

void Transfers::makeArchive()
{
    const std::optional<QString> prefix = codePrefix(m_db);
    // An archive of files that lack what the disk refused would restore less than the child has.
    if (!prefix || !m_db.writeKept())
        return failBackUp(TransferEnd::backUpFailed);
    // Saved before the archive is made, because the archive's file name is built from this code.
    m_record.restoreCode = *prefix + drawCode();
    m_record.makeBackUpDate.clear();
    saveRecord();
    m_zip.compress(*this, m_db.documents().path(), userFileNames(),
                   m_db.documents().filePath(m_record.restoreCode + ".zip"),
                   [this](bool made) { made ? upload() : failBackUp(TransferEnd::backUpFailed); });
}

void Transfers::upload()
{
    m_record.makeBackUpDate = dateText(m_clock.today());
    saveRecord();
    m_serverUtil.doBackUp(*this, m_record.restoreCode,
                          [this](UploadResult result) { getBackUpResult(result); });
}

void Transfers::getBackUpResult(UploadResult result)
{
    constexpr int mostTakenCodes = 3;
    // Must come before a retry, which puts a new code into the record and so loses the name of
    // this archive.
    removeArchive(m_db, m_record.restoreCode);
    // The count starts at 1, so the first two taken codes raise it to 2 and 3 and lead to a new
    // draw. The third raises it to 4 and falls through to the failure below.
    if (result == UploadResult::again && ++m_takenCodes <= mostTakenCodes)
        return makeArchive();
    if (result != UploadResult::success)
        return failBackUp(TransferEnd::backUpFailed);
    m_record.backUpFlg = false;
    saveRecord();
    m_ended(TransferEnd::backedUp);
}

void Transfers::failBackUp(TransferEnd end)
{
    clearBackUp(m_db);
    // On a full disk the archive can't be made, whatever else went wrong first.
    if (end == TransferEnd::backUpFailed && isOutOfRoom(m_db.documents().path()))
        end = TransferEnd::noRoomToBackUp;
    m_ended(end);
}

} // namespace torvela
