// The part of Database that creates, loads and empties the user files.

#include "base/dates.h"
#include "dbUtil/database.h"
#include "dbUtil/userTables.h"

#include <utility>

namespace torvela {
namespace {

/// A slot whose row is missing could never be saved.
template <class Record>
void addMissingSlots(Connection& db)
{
    const Table<Record> table(db);
    const std::vector<Record> stored = table.selectAllRecord();
    for (int slot = 1; slot <= slotCount; ++slot)
        if (!findRecord(stored, &Record::id, slot))
            table.insertRecord(Schema<Record>::defaultRecord(slot));
}

/// Always the three slots in their order, whatever rows the file has.
template <class Record>
std::array<Record, slotCount> loadSlots(Connection& db)
{
    const std::vector<Record> stored = Table<Record>(db).selectAllRecord();
    std::array<Record, slotCount> records;
    for (int slot = 1; slot <= slotCount; ++slot) {
        const Record* record = findRecord(stored, &Record::id, slot);
        records[slot - 1] = record ? *record : Schema<Record>::defaultRecord(slot);
    }
    return records;
}

template <class Record>
void load(std::deque<Record>& list, Connection& db, int suffix = 0)
{
    list = Table<Record>(db, suffix).template selectAllRecord<std::deque<Record>>();
}

template <class Record>
void initRecord(Connection& db, int slot)
{
    Table<Record>(db).updateRecord(Schema<Record>::defaultRecord(slot));
}

/// The markers stay, since the three slots share their ids. They are taken from the cache, which holds those
/// that the file may not have taken yet.
void resetMarkers(Connection& db, const std::deque<UserIndex>& markers, int slot)
{
    const Table<UserIndex> table(db);
    for (UserIndex marker : markers) {
        if (marker.userId == slot) {
            marker.no = 0;
            table.updateRecord(marker);
        }
    }
}

void emptySlot(Connection& db, const std::deque<UserIndex>& markers, int slot)
{
    const Transaction whole(db);
    initRecord<UserBasic>(db, slot);
    initRecord<UserLocalNotification>(db, slot);
    resetMarkers(db, markers, slot);
    Table<UserCalender>(db, slot).deleteTable();
    Table<UserDrill>(db, slot).deleteTable();
    Table<UserMovie>(db, slot).deleteTable();
    Table<UserPrize>(db, slot).deleteTable();
    Table<UserTest>(db, slot).deleteTable();
}

void completeAllCustomFile(Connection& db)
{
    const Transaction whole(db);
    createTables(db, FileKind::allCustom);
    if (const Table<AllUserBackUp> table(db); !table.isData())
        table.insertRow(Schema<AllUserBackUp>::defaultRow());
}

void completeGradeFile(Connection& db)
{
    const Transaction whole(db);
    createTables(db, FileKind::grade);
    addMissingSlots<UserBasic>(db);
    addMissingSlots<UserLocalNotification>(db);
}

QString dayBefore(const QString& text)
{
    const std::optional<QDate> date = parseDate(text);
    return date ? dateText(date->addDays(-1)) : text;
}

} // namespace

void Database::createCustomTables()
{
    completeAllCustomFile(m_files.allCustomDb());
    for (int gakunenn = 1; gakunenn <= gradeCount; ++gakunenn)
        completeGradeFile(m_files.customDb(gakunenn));
}

void Database::loadAllCustomTables()
{
    settle(m_files.allCustomDb());
    cDB2.allUserBackUp = Table<AllUserBackUp>(m_files.allCustomDb()).selectRecord();
}

void Database::loadCustomTables()
{
    settle(gradeDb());
    m_loadedGrade = m_selection.gakunenn;
    cDB.userBasic = loadSlots<UserBasic>(gradeDb());
    loadAllCustomTables();
    cDB.userLocalNotification = loadSlots<UserLocalNotification>(gradeDb());
    load(cDB.userIndex, gradeDb());
}

void Database::loadUserCustomTables(int slot)
{
    // The slots and markers are then ahead of the file too.
    if (settle(gradeDb()))
        loadCustomTables();
    load(cDB.userPrize, gradeDb(), slot);
    load(cDB.userCalender, gradeDb(), slot);
    load(cDB.userDrill, gradeDb(), slot);
    load(cDB.userMovie, gradeDb(), slot);
    load(cDB.userTest, gradeDb(), slot);
}

void Database::deleteUserData(int slot)
{
    emptySlot(writing(gradeDb()), cDB.userIndex, slot);
    loadCustomTables();
    recountActiveUsers();
}

void Database::recountActiveUsers()
{
    int count = 0;
    for (int gakunenn = 1; gakunenn <= gradeCount; ++gakunenn) {
        // The loaded grade's slots are counted as the app shows them, whether or not its file has them yet.
        if (gakunenn == m_loadedGrade) {
            count += std::ranges::count_if(cDB.userBasic, &UserBasic::hasPet);
            continue;
        }
        settle(m_files.customDb(gakunenn));
        count += std::ranges::count_if(loadSlots<UserBasic>(m_files.customDb(gakunenn)), &UserBasic::hasPet);
    }
    if (std::exchange(cDB2.allUserBackUp.activeUser, count) != count)
        save(cDB2.allUserBackUp);
}

bool Database::replaceUserFiles(const QStringList& names)
{
    if (!m_files.replaceUserFiles(names))
        return false;
    cDB = {};
    m_loadedGrade = 0;
    createCustomTables();
    loadAllCustomTables();
    recountActiveUsers();
    return true;
}

void Database::prevDays()
{
    const Transaction whole = transaction();
    for (UserCalender& day : cDB.userCalender) {
        day.dateValue = dayBefore(day.dateValue);
        save(day);
    }
    user().lastFeedDate = dayBefore(user().lastFeedDate);
    save(user());
}

} // namespace torvela
