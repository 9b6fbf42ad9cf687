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
    return Table<UpdateConfMaster>(m_files.masterDb()).isData();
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

void Database::loadUpdateConf()
{
    mDB.updateConfMaster = Table<UpdateConfMaster>(m_files.masterDb()).selectRecord();
}

void Database::loadMasterTables()
{
    if (mDB.updateConfMaster.updateFlg) {
        if (mDB.updateConfMaster.replaceFlg)
            refleshMaster();
        removeMasterArchive();
    }

    Connection& db = m_files.masterDb();
    const int gakunenn = m_selection.gakunenn;
    loadUpdateConf();
    mDB.kyokaMaster = loadFirst<KyokaMaster>(subjectCount, db);
    mDB.charaMaster = loadFirst<CharaMaster>(petCount, db);
    mDB.oneWordMaster = Table<OneWordMaster>(db).selectAllRecord();
    mDB.rewardMaster.clear();
    for (const RewardMaster& name : Table<RewardMaster>(db).selectAllRecord())
        mDB.rewardMaster[name.charaId][name.rewardId] = name;
    mDB.rewardConMaster = Table<RewardConMaster>(db, gakunenn).selectAllRecord();
    mDB.drillMaster = Table<DrillMaster>(db, gakunenn).selectAllRecord();
    mDB.movieMaster = Table<MovieMaster>(db, gakunenn).selectAllRecord();
    mDB.testMaster = Table<TestMaster>(db, gakunenn).selectAllRecord();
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
