#include "rules/startUp.h"

#include "base/version.h"

#include <QFile>
#include <QRegularExpression>

namespace torvela {
namespace {

void removeDocument(const Database& db, const QString& name)
{
    QFile::remove(db.documents().filePath(name));
}

/// A restored file can hold any text as a code, so only a bare name of the code's form is followed.
void removeArchive(const Database& db, const QString& code)
{
    static const QRegularExpression codeForm(R"(\A[0-9]+\.[0-9]+_[0-9A-Za-z]+\z)");
    if (codeForm.match(code).hasMatch())
        removeDocument(db, code + ".zip");
}

void clearUnfinishedTransfer(Database& db, bool& underWay, QString& code, QString& date)
{
    if (!underWay)
        return;
    removeArchive(db, code);
    underWay = false;
    code.clear();
    date.clear();
    db.save(db.cDB2.allUserBackUp);
}

void rebuildMasters(Database& db)
{
    db.reCreateMasterTables();
    db.loadUpdateConf();
}

bool isFromOlderApp(const Database& db)
{
    const std::optional<Version> stored = Version::parse(db.mDB.updateConfMaster.appVersion);
    return !stored || stored < Version::parse(db.appVersion());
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

    removeDocument(db, versionFileName);
    AllUserBackUp& app = db.cDB2.allUserBackUp;
    clearUnfinishedTransfer(db, app.backUpFlg, app.restoreCode, app.makeBackUpDate);
    clearUnfinishedTransfer(db, app.restoreFlg, app.inputRestoreCode, app.doRestoreDate);

    if (isFromOlderApp(db))
        rebuildMasters(db);
    settleMasterUpdate(db);
}

bool enterSavedGrade(Database& db)
{
    const int gakunenn = db.cDB2.allUserBackUp.selectedGakunenn;
    if (gakunenn != 0)
        db.enterGrade(gakunenn);
    return gakunenn != 0;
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
