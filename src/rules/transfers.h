// Backup and restore, from the adult's word to the outcome. Whatever fails leaves every child's records as
// they were, and no archive behind.
#pragma once

#include "dbUtil/serverUtil.h"
#include "engine/clock.h"

namespace torvela {

enum class TransferEnd {
    backedUp,
    backUpFailed,
    restored,
    restoreFailed,   ///< before its download
    noRoomToBackUp,  ///< the disk is full
    noRoomToRestore, ///< the disk is full

    // The version check.
    serverUnreachable,
    appIsOlder,

    // A restore's download and its archive.
    downloadBrokeOff,
    unknownCode,
    unknownEarlierCode,
    unreadableArchive,
    refusedArchive,
};

/// One visit of the backup screen. It runs one transfer at a time; each ends in one call of the listener.
class Transfers : public QObject {
public:
    using Listener = std::function<void(TransferEnd)>;

    Transfers(Database& db, ServerUtil& serverUtil, Zip& zip, Clock& clock, Listener ended);

    /// The code of an earlier backup is dropped at once.
    void backUp();

    // Both take the ten characters of a code.
    void restore(const QString& code);
    /// One grade, from a backup of that grade's earlier app.
    void restore2(int gakunenn, const QString& code);

private:
    /// Where a backup lies on the server, and which files it holds.
    struct Source {
        QString folder;
        QString fullCode;
        std::optional<int> earlierGrade;
    };

    void checkVersion(void (Transfers::*fail)(TransferEnd), TransferEnd failure, Action goOn);
    void saveRecord() { m_db.save(m_record); }

    // The backup (transfers.cpp).
    void makeArchive();
    void upload();
    void getBackUpResult(UploadResult result);
    void failBackUp(TransferEnd end);

    // The restores (restore.cpp).
    void beginRestore(const std::optional<Source>& source);
    void download(const Source& source);
    void unpack(const Source& source);
    void apply(const Source& source);
    void failRestore(TransferEnd end);

    Database& m_db;
    AllUserBackUp& m_record = m_db.cDB2.allUserBackUp;
    ServerUtil& m_serverUtil;
    Zip& m_zip;
    Clock& m_clock;
    Listener m_ended;
    int m_takenCodes = 1; ///< never set back during a visit
};

} // namespace torvela
