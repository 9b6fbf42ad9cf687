/*
 * Writes cached records through to their SQLite tables, and picks the current slot's records out
 * of the caches. Each `save` and `add` first lets the other files write the events they keep, then
 * uses a Table made for that one call. The selection decides the grade's file and the slot, so it
 * must be set before a record is written.
 */
#include "dbUtil/database.h"

#include "dbUtil/tables/updateConfMaster.h"
#include "dbUtil/userTables.h"

namespace torvela {
namespace {

// The id is set before the insert, so that row and cached record agree: ids 1, 2 and 5 give 6.
template <class Record>
Record& append(std::deque<Record>& list, Record record, const Table<Record>& table)
{
    // One past the highest id rather than the list's length: a restored file may have gaps.
    if constexpr (requires { record.id; })
        record.id = list.empty() ? 1 : std::ranges::max_element(list, {}, &Record::id)->id + 1;
    table.insertRecord(record);
    // The cache takes the record even when the disk has refused the insert.
    return list.emplace_back(std::move(record));
}

} // namespace

// `setup` has been moved from by the time `m_files` is built, so that reads `m_setup`, which must
// stay declared before it.
Database::Database(DatabaseSetup setup, Selection& selection)
    : m_setup(std::move(setup)), m_selection(selection), m_files(m_setup.documents, m_setup.printDebug)
{
}

void Database::writeOthersKept(const Connection& db)
{
    if (!db.isInEvent() && m_files.hasKeptEvents())
        m_files.writeKept(&db); // its own go is at the start of its event
}

UserBasic& Database::user()
{
    // Slot 1 is at index 0; an id beyond the array makes `at` throw.
    return m_selection.userId ? cDB.userBasic.at(slot() - 1) : m_noUser;
}

const UserBasic& Database::user() const
{
    return m_selection.userId ? cDB.userBasic.at(slot() - 1) : m_noUser;
}

UserLocalNotification& Database::reminder()
{
    return m_selection.userId ? cDB.userLocalNotification.at(slot() - 1) : m_noReminder;
}

// Looks up the pet first, then the prize. The pointer leads into `mDB`, so it must not outlive
// that entry.
const RewardMaster* Database::prizeName(int rewardId) const
{
    const auto names = mDB.rewardMaster.find(user().charaId);
    if (names == mDB.rewardMaster.end())
        return nullptr;
    const auto name = names->second.find(rewardId);
    return name == names->second.end() ? nullptr : &name->second;
}

void Database::save(const UserBasic& record)
{
    writeOthersKept(gradeDb());
    Table<UserBasic>(gradeDb()).updateRecord(record);
}

void Database::save(const UserLocalNotification& record)
{
    writeOthersKept(gradeDb());
    Table<UserLocalNotification>(gradeDb()).updateRecord(record);
}

void Database::save(const UserIndex& record)
{
    writeOthersKept(gradeDb());
    Table<UserIndex>(gradeDb()).updateRecord(record);
}

void Database::save(const UserTest& record)
{
    writeOthersKept(gradeDb());
    // This table is chosen by slot as well as by grade; `slot()` is 0 while none is chosen.
    Table<UserTest>(gradeDb(), slot()).updateRecord(record);
}

void Database::save(const UserDrill& record)
{
    writeOthersKept(gradeDb());
    Table<UserDrill>(gradeDb(), slot()).updateRecord(record);
}

void Database::save(const UserCalender& record)
{
    writeOthersKept(gradeDb());
    Table<UserCalender>(gradeDb(), slot()).updateRecord(record);
}

void Database::save(const UserMovie& record)
{
    writeOthersKept(gradeDb());
    Table<UserMovie>(gradeDb(), slot()).updateRecord(record);
}

// An open `transaction` covers only the grade's file, so this write is not undone with it.
void Database::save(const AllUserBackUp& record)
{
    writeOthersKept(m_files.allCustomDb());
    Table<AllUserBackUp>(m_files.allCustomDb()).updateRecord(record);
}

void Database::save(const UpdateConfMaster& record)
{
    writeOthersKept(m_files.masterDb());
    Table<UpdateConfMaster>(m_files.masterDb()).updateRecord(record);
}

// Returns the cached copy; later changes belong there, not in the argument.
UserIndex& Database::add(const UserIndex& record)
{
    writeOthersKept(gradeDb());
    return append(cDB.userIndex, record, Table<UserIndex>(gradeDb()));
}

UserTest& Database::add(const UserTest& record)
{
    writeOthersKept(gradeDb());
    return append(cDB.userTest, record, Table<UserTest>(gradeDb(), slot()));
}

UserDrill& Database::add(const UserDrill& record)
{
    writeOthersKept(gradeDb());
    return append(cDB.userDrill, record, Table<UserDrill>(gradeDb(), slot()));
}

UserCalender& Database::add(const UserCalender& record)
{
    writeOthersKept(gradeDb());
    return append(cDB.userCalender, record, Table<UserCalender>(gradeDb(), slot()));
}

UserMovie& Database::add(const UserMovie& record)
{
    writeOthersKept(gradeDb());
    return append(cDB.userMovie, record, Table<UserMovie>(gradeDb(), slot()));
}

// No `save` takes a prize, so its fields must be final here.
UserPrize& Database::add(const UserPrize& record)
{
    writeOthersKept(gradeDb());
    return append(cDB.userPrize, record, Table<UserPrize>(gradeDb(), slot()));
}

} // namespace torvela
