#include "dbUtil/fileKinds.h"

#include "base/version.h"
#include "dbUtil/masterTables.h"
#include "dbUtil/userTables.h"

#include <algorithm>
#include <map>
#include <set>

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

/// What a file's schema holds, each name folded to lower case as SQLite folds it.
struct FileSchema {
    std::set<QString> takenNames;
    std::map<QString, std::vector<QString>> columnsOfTables; ///< of its plain tables, in order
};

QString textOf(const SqlValue& value)
{
    const auto* text = std::get_if<QString>(&value);
    return text ? *text : QString();
}

/// Two statements for the whole file: two for each table took about as long as opening and checking the
/// files did.
FileSchema schemaOf(Connection& db)
{
    FileSchema schema;
    for (const SqlRow& row : db.query("SELECT lower(name) FROM sqlite_master"))
        schema.takenNames.insert(textOf(row[0]));
    for (const SqlRow& row : db.query(
             "SELECT lower(t.name), c.name FROM pragma_table_list t, pragma_table_xinfo(t.name, t.schema) c "
             "WHERE t.schema = 'main' AND t.type = 'table' AND NOT t.wr AND NOT c.hidden "
             "ORDER BY t.name, c.cid"))
        schema.columnsOfTables[textOf(row[0])].push_back(textOf(row[1]));
    return schema;
}

// Our table names are ASCII, which is all that SQLite folds.

bool isNameTaken(const FileSchema& schema, const TableLayout& table)
{
    return schema.takenNames.contains(table.name.toLower());
}

bool isLaidOutAs(const FileSchema& schema, const TableLayout& table)
{
    const auto found = schema.columnsOfTables.find(table.name.toLower());
    return found != schema.columnsOfTables.end() &&
           std::ranges::equal(found->second, table.columns, {}, {},
                              [](const ColumnLayout& column) { return QString(column.name); });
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
    const FileSchema schema = [&db] {
        // Read in one go, so that another program's lock can't come between and look like a missing column.
        const Transaction reading(db);
        return schemaOf(db);
    }();
    return std::ranges::all_of(tablesOf(kind), [&](const TableLayout& table) {
        return !isNameTaken(schema, table) || isLaidOutAs(schema, table);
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
    const FileSchema schema = schemaOf(db);
    // The app version gives the restore codes their prefix: a master without a readable one would fail
    // every backup and every restore for as long as it stayed.
    return std::ranges::all_of(tablesOf(kind),
                               [&](const TableLayout& table) { return isLaidOutAs(schema, table); }) &&
           Table<UpdateConfMaster>(db).isData() &&
           Version::parse(Table<UpdateConfMaster>(db).selectRecord().appVersion).has_value();
}

} // namespace torvela
