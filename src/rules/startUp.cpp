#include "rules/startUp.h"

#include "base/version.h"
#include "rules/restoreCode.h"

#include <QFile>

namespace torvela {
namespace {

void rebuildMasters(Database& db)
{
    db.reCreateMasterTables();
    db.loadUpdateConf();
}

/// A stored version that doesn't read as numbers counts as older: the restore codes take their prefix from
/// it, and a master that gives none would fail every backup and every restore for as long as it stays.
bool isFromOlderApp(const Database& db)
{
    const std::optional<Version> stored = Version::parse(db.mDB.updateConfMaster.appVersion);
    const std::optional<Version> running = Version::parse(db.appVersion());
    return !stored || (running && *stored < *running);
}

void settleMasterUpdate(Database& db)
{
    UpdateConfMaster& configuration = db.mDB.updateConfMaster;
    if (!configuration.updateFlg)
        return;
    db.removeMasterArchive();
    if (configuration.replaceFlg) {
        rebuildMasters(db);
        db.refleshMaster();
    } else {
        configuration.updateFlg = false;
        db.save(configuration);
    }
}

} // namespace

void runStartUpSteps(Database& db, const QString& versionFileName)
{
    db.createMasterTables();
    if (!db.hasMasterData())
        db.inserInitMasterDBsData();
    db.createCustomTables();
    db.loadAllCustomTables();
    db.loadUpdateConf();
    // The count lies in another file than the slots, so a kill can come between the two writes.
    db.recountActiveUsers();

    QFile::remove(db.documents().filePath(versionFileName));
    if (db.cDB2.allUserBackUp.backUpFlg)
        clearBackUp(db);
    if (db.cDB2.allUserBackUp.restoreFlg)
        clearRestore(db);

    if (isFromOlderApp(db))
        rebuildMasters(db);
    settleMasterUpdate(db);
}

bool enterSavedGrade(Database& db)
{
    const int gakunenn = db.cDB2.allUserBackUp.selectedGakunenn;
    return gakunenn != 0 && db.enterGrade(gakunenn);
}

void saveGrade(Database& db, int gakunenn)
{
    db.cDB2.allUserBackUp.selectedGakunenn = gakunenn;
    db.save(db.cDB2.allUserBackUp);
}

QString damageAlertMessage(const std::vector<DamagedFile>& files)
{
    QString message = "記録のファイルがこわれていたため、新しいファイルで起動しました。"
                      "バックアップがあれば、復元できます。もとのファイルは、次の名前で残してあります。";
    for (const DamagedFile& file : files)
        message += '\n' + file.keptAs;
    return message;
}

} // namespace torvela
