// The part of Database that creates, loads and empties the user files.

#include "base/dates.h"
#include "dbUtil/database.h"
#include "dbUtil/userTables.h"

#include <utility>

namespace torvela {
namespace {

/// Takes the part of a grade's cache that its file holds for every slot: from a copy, or moved from one
/// that goes.
template <typename Cache>
void takeGradePart(UserCache& to, Cache&& from)
{
    to.userBasic = std::forward<Cache>(from).userBasic;
    to.userLocalNotification = std::forward<Cache>(from).userLocalNotification;
    to.userIndex = std::forward<Cache>(from).userIndex;
}

/// Takes the part that the file holds for one slot, as `takeGradePart` does.
template <typename Cache>
void takeSlotPart(UserCache& to, Cache&& from)
{
    to.userPrize = std::forward<Cache>(from).userPrize;
    to.userCalender = std::forward<Cache>(from).userCalender;
    to.userDrill = std::forward<Cache>(from).userDrill;
    to.userMovie = std::forward<Cache>(from).userMovie;
    to.userTest = std::forward<Cache>(from).userTest;
}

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

bool Database::loadAllCustomTables()
{
    Connection& db = m_files.allCustomDb();
    if (isAhead(db))
        return true;
    const Reading reading(db);
    AllUserBackUp record = Table<AllUserBackUp>(db).selectRecord();
    if (reading.failed())
        return false;
    cDB2.allUserBackUp = std::move(record);
    return true;
}

void Database::forgetLosses()
{
    for (int gakunenn = 1; gakunenn <= gradeCount; ++gakunenn) {
        if (!m_files.customDb(gakunenn).tookLoss())
            continue;
        m_heldGrades.erase(gakunenn);
        std::erase_if(m_heldSlots, [gakunenn](const auto& held) { return held.first.first == gakunenn; });
        m_loadedGradeLost = m_loadedGradeLost || gakunenn == m_loadedGrade;
    }
}

void Database::holdLoaded()
{
    // A copy held from before is older than the cache, and one whose file has caught up is no longer needed.
    if (m_loadedGrade != 0)
        m_heldGrades.erase(m_loadedGrade);
    if (m_loadedSlot)
        m_heldSlots.erase(*m_loadedSlot);
    if (m_loadedGrade != 0 && m_files.customDb(m_loadedGrade).hasKeptEvents())
        takeGradePart(m_heldGrades[m_loadedGrade], cDB);
    if (m_loadedSlot && m_files.customDb(m_loadedSlot->first).hasKeptEvents())
        takeSlotPart(m_heldSlots[*m_loadedSlot], cDB);
}

bool Database::loadCustomTables(int gakunenn, UserCache& into)
{
    forgetLosses();
    Connection& db = m_files.customDb(gakunenn);
    if (const auto held = m_heldGrades.find(gakunenn); held != m_heldGrades.end() && isAhead(db)) {
        takeGradePart(into, held->second);
        return true;
    }
    const Reading reading(db);
    into.userBasic = loadSlots<UserBasic>(db);
    into.userLocalNotification = loadSlots<UserLocalNotification>(db);
    load(into.userIndex, db);
    return !reading.failed();
}

bool Database::loadUserCustomTables(int gakunenn, int slot, UserCache& into)
{
    forgetLosses();
    Connection& db = m_files.customDb(gakunenn);
    if (const auto held = m_heldSlots.find({gakunenn, slot}); held != m_heldSlots.end() && isAhead(db)) {
        takeSlotPart(into, held->second);
        return true;
    }
    const Reading reading(db);
    load(into.userPrize, db, slot);
    load(into.userCalender, db, slot);
    load(into.userDrill, db, slot);
    load(into.userMovie, db, slot);
    load(into.userTest, db, slot);
    return !reading.failed();
}

bool Database::enterGrade(int gakunenn)
{
    holdLoaded();
    UserCache grade;
    MasterCache masters = mDB;
    const int before = std::exchange(m_selection.gakunenn, gakunenn);
    // The app-wide record is read last: it is the only one that goes straight into its cache.
    if (!loadCustomTables(gakunenn, grade) || !loadMasterTables(gakunenn, masters) ||
        !loadAllCustomTables()) {
        m_selection.gakunenn = before;
        logError(QString("grade %1 can't be entered, since its records can't be read").arg(gakunenn));
        return false;
    }
    m_heldGrades.erase(gakunenn);
    m_loadedGrade = gakunenn;
    m_loadedGradeLost = false;
    takeGradePart(cDB, std::move(grade));
    mDB = std::move(masters);
    return true;
}

bool Database::chooseUser(int slot)
{
    const int gakunenn = m_selection.gakunenn;
    UserCache records;
    isAhead(gradeDb()); // its chance at what it keeps comes first, since it may then give some up
    forgetLosses();
    holdLoaded();
    // The slots and markers are ahead of a file that gave up what it kept.
    if ((m_loadedGradeLost && !loadCustomTables(gakunenn, records)) ||
        !loadUserCustomTables(gakunenn, slot, records)) {
        logError(QString("slot %1 can't be chosen, since its records can't be read").arg(slot));
        return false;
    }
    m_heldSlots.erase({gakunenn, slot});
    if (std::exchange(m_loadedGradeLost, false))
        takeGradePart(cDB, records);
    m_selection.userId = slot;
    m_loadedSlot = SlotKey{gakunenn, slot};
    takeSlotPart(cDB, std::move(records));
    return true;
}

void Database::deleteUserData(int slot)
{
    writeOthersKept(gradeDb());
    emptySlot(gradeDb(), cDB.userIndex, slot);
    const SlotKey emptied{m_selection.gakunenn, slot};
    m_heldSlots.erase(emptied);
    UserCache fromFile;
    if (gradeDb().hasKeptEvents()) {
        // The file will be emptied as the cache is now, once it takes what it keeps.
        cDB.userBasic.at(slot - 1) = Schema<UserBasic>::defaultRecord(slot);
        cDB.userLocalNotification.at(slot - 1) = Schema<UserLocalNotification>::defaultRecord(slot);
        for (UserIndex& marker : cDB.userIndex)
            if (marker.userId == slot)
                marker.no = 0;
        m_heldSlots[emptied] = {};
    } else if (loadCustomTables(m_selection.gakunenn, fromFile)) {
        takeGradePart(cDB, std::move(fromFile));
    }
    if (m_loadedSlot == emptied) {
        m_loadedSlot.reset();
        takeSlotPart(cDB, UserCache{});
    }
    recountActiveUsers();
}

void Database::recountActiveUsers()
{
    forgetLosses();
    int count = 0;
    for (int gakunenn = 1; gakunenn <= gradeCount; ++gakunenn) {
        // The loaded grade's slots are counted as the app shows them, and so are those held aside, whether or
        // not their files have them yet.
        if (gakunenn == m_loadedGrade) {
            count += std::ranges::count_if(cDB.userBasic, &UserBasic::hasPet);
            continue;
        }
        Connection& db = m_files.customDb(gakunenn);
        if (const auto held = m_heldGrades.find(gakunenn); held != m_heldGrades.end() && isAhead(db)) {
            count += std::ranges::count_if(held->second.userBasic, &UserBasic::hasPet);
            continue;
        }
        const Reading reading(db);
        count += std::ranges::count_if(loadSlots<UserBasic>(db), &UserBasic::hasPet);
        if (reading.failed()) {
            logError(QString("the users are not counted, since grade %1 can't be read").arg(gakunenn));
            return;
        }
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
    m_loadedSlot.reset();
    m_heldGrades.clear();
    m_heldSlots.clear();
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
