#include "dbUtil/fileKinds.h"

#include "dbUtil/masterTables.h"
#include "dbUtil/userTables.h"

namespace torvela {
namespace {

template <class Record>
void addCopies(std::vector<TableLayout>& tables, int count)
{
    for (int suffix = 1; suffix <= count; ++suffix)
        tables.push_back(layoutOf<Record>(suffix));
}

std::vector<TableLayout> masterFileTables()
{
    std::vector tables{layoutOf<CharaMaster>()};
    addCopies<DrillMaster>(tables, gradeCount);
    tables.push_back(layoutOf<KyokaMaster>());
    addCopies<MovieMaster>(tables, gradeCount);
    tables.push_back(layoutOf<OneWordMaster>());
    addCopies<RewardConMaster>(tables, gradeCount);
    tables.push_back(layoutOf<RewardMaster>());
    addCopies<TestMaster>(tables, gradeCount);
    tables.push_back(layoutOf<UpdateConfMaster>());
    return tables;
}

std::vector<TableLayout> gradeFileTables()
{
    std::vector tables{layoutOf<UserBasic>(), layoutOf<UserLocalNotification>()};
    addCopies<UserCalender>(tables, slotCount);
    addCopies<UserMovie>(tables, slotCount);
    addCopies<UserDrill>(tables, slotCount);
    tables.push_back(layoutOf<UserIndex>());
    addCopies<UserTest>(tables, slotCount);
    addCopies<UserPrize>(tables, slotCount);
    return tables;
}

bool isNameTaken(Connection& db, const TableLayout& table)
{
    return !db.query("SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE", {table.name}).empty();
}

bool isLaidOutAs(Connection& db, const TableLayout& table)
{
    std::vector<SqlRow> names;
    names.reserve(table.columns.size());
    for (const ColumnLayout& column : table.columns)
        names.push_back({QString(column.name)});
    return names == db.query("SELECT c.name FROM pragma_table_list(?) t, pragma_table_xinfo(t.name) c "
                             "WHERE t.type = 'table' AND NOT t.wr AND NOT c.hidden ORDER BY c.cid",
                             {table.name});
}

} // namespace

QString gradeFileName(int gakunenn)
{
    return QString("custom_%1.sqlite").arg(gakunenn);
}

QStringList userFileNames()
{
    QStringList names{allCustomFileName};
    for (int gakunenn = 1; gakunenn <= gradeCount; ++gakunenn)
        names.append(gradeFileName(gakunenn));
    return names;
}

QString serverMasterFileName(int gakunenn)
{
    return QString("server_class%1.sqlite").arg(gakunenn);
}

std::vector<TableLayout> tablesOf(FileKind kind)
{
    if (kind == FileKind::allCustom)
        return {layoutOf<AllUserBackUp>()};
    return kind == FileKind::master ? masterFileTables() : gradeFileTables();
}

void createTables(Connection& db, FileKind kind)
{
    const Transaction whole(db);
    for (const TableLayout& table : tablesOf(kind))
        createTable(db, table);
}

bool hasOurColumns(Connection& db, FileKind kind)
{
    // Read in one go, so that another program's lock can't come between and look like a missing column.
    const Transaction reading(db);
    return std::ranges::all_of(tablesOf(kind), [&](const TableLayout& table) {
        return !isNameTaken(db, table) || isLaidOutAs(db, table);
    });
}

bool isSoundFile(const QString& path, FileKind kind)
{
    Connection db;
    if (db.open(path) != FileState::sound)
        return false;
    // SQLite takes a file of no or one byte for a sound, empty database.
    if (db.query("PRAGMA page_count") == std::vector<SqlRow>{{0}})
        return false;
    if (kind != FileKind::master)
        return hasOurColumns(db, kind);
    return std::ranges::all_of(tablesOf(kind),
                               [&](const TableLayout& table) { return isLaidOutAs(db, table); }) &&
           Table<UpdateConfMaster>(db).isData();
}

} // namespace torvela
