// The part of Database that seeds, rebuilds, loads and swaps the master file.

#include "dbUtil/builtInData.h"
#include "dbUtil/database.h"
#include "dbUtil/fileSwap.h"
#include "dbUtil/masterTables.h"

#include <QFile>

namespace torvela {
namespace {

template <class Record>
void seed(Connection& db, const std::vector<Record>& records)
{
    Table<Record>(db).insertInitData(records);
}

template <class Record>
void seedGrades(Connection& db, std::vector<Record> (*recordsOf)(int gakunenn))
{
    for (int gakunenn = 1; gakunenn <= gradeCount; ++gakunenn)
        Table<Record>(db, gakunenn).insertInitData(recordsOf(gakunenn));
}

UpdateConfMaster builtInConfiguration(const DatabaseSetup& setup)
{
    const QString folder = "/serverCheck/newTorvela";
    return {.version = 1,
            .urlName = setup.server.url,
            .filePass = setup.printDebug.debugMode ? folder + "/test" : folder,
            .loginId = setup.server.login,
            .loginPass = setup.server.password,
            .appVersion = setup.appVersion};
}

/// The screens have places and pictures for ids 1 to `count` only.
template <class Record>
std::vector<Record> loadFirst(int count, Connection& db)
{
    std::vector<Record> records = Table<Record>(db).selectAllRecord();
    std::erase_if(records, [count](const Record& record) { return record.id < 1 || record.id > count; });
    return records;
}

} // namespace

void Database::createMasterTables()
{
    createTables(m_files.masterDb(), FileKind::master);
}

bool Database::hasMasterData()
{
    const Reading reading(m_files.masterDb());
    const bool has = Table<UpdateConfMaster>(m_files.masterDb()).isData();
    if (reading.failed())
        logError("the masters can't be read, and are left as they are");
    return has || reading.failed();
}

void Database::inserInitMasterDBsData()
{
    Connection& db = m_files.masterDb();
    const Transaction whole(db);
    seed(db, builtIn::pets());
    seedGrades(db, builtIn::drills);
    seed(db, builtIn::subjects());
    seedGrades(db, builtIn::movies);
    seed(db, builtIn::words());
    seedGrades(db, builtIn::prizeConditions);
    seed(db, builtIn::prizeNames());
    seedGrades(db, builtIn::lessons);
    seed(db, std::vector{builtInConfiguration(m_setup)});
}

void Database::reCreateMasterTables()
{
    const Transaction whole(m_files.masterDb());
    for (const TableLayout& table : tablesOf(FileKind::master))
        dropTable(m_files.masterDb(), table.name);
    createMasterTables();
    inserInitMasterDBsData();
}

bool Database::loadUpdateConf()
{
    Connection& db = m_files.masterDb();
    if (isAhead(db))
        return true; // the cached record is the truer copy
    const Reading reading(db);
    UpdateConfMaster record = Table<UpdateConfMaster>(db).selectRecord();
    if (reading.failed())
        return false;
    mDB.updateConfMaster = std::move(record);
    return true;
}

bool Database::loadMasterTables(int gakunenn, MasterCache& into)
{
    if (mDB.updateConfMaster.updateFlg) {
        if (mDB.updateConfMaster.replaceFlg)
            refleshMaster();
        removeMasterArchive();
    }

    Connection& db = m_files.masterDb();
    if (!loadUpdateConf())
        return false;
    const Reading reading(db);
    into.updateConfMaster = mDB.updateConfMaster;
    into.kyokaMaster = loadFirst<KyokaMaster>(subjectCount, db);
    into.charaMaster = loadFirst<CharaMaster>(petCount, db);
    into.oneWordMaster = Table<OneWordMaster>(db).selectAllRecord();
    into.rewardMaster.clear();
    for (const RewardMaster& name : Table<RewardMaster>(db).selectAllRecord())
        into.rewardMaster[name.charaId][name.rewardId] = name;
    into.rewardConMaster = Table<RewardConMaster>(db, gakunenn).selectAllRecord();
    into.drillMaster = Table<DrillMaster>(db, gakunenn).selectAllRecord();
    into.movieMaster = Table<MovieMaster>(db, gakunenn).selectAllRecord();
    into.testMaster = Table<TestMaster>(db, gakunenn).selectAllRecord();
    return !reading.failed();
}

void Database::refleshMaster()
{
    const QString serverFile = documents().filePath(serverMasterFileName(m_selection.gakunenn));
    if (!isSoundFile(serverFile, FileKind::master) ||
        !moveOnto(serverFile, documents().filePath(masterFileName))) {
        QFile::remove(serverFile);
        return;
    }
    m_files.reopenMasterFile();
    loadUpdateConf();
}

void Database::removeMasterArchive()
{
    QFile::remove(documents().filePath(m_setup.masterArchiveName));
}

} // namespace torvela
