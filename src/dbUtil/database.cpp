#include "dbUtil/database.h"

#include "dbUtil/tables/updateConfMaster.h"
#include "dbUtil/userTables.h"

namespace torvela {
namespace {

template <class Record>
Record& append(std::deque<Record>& list, Record record, const Table<Record>& table)
{
    // One past the highest id rather than the list's length: a restored file may have gaps.
    if constexpr (requires { record.id; })
        record.id = list.empty() ? 1 : std::ranges::max_element(list, {}, &Record::id)->id + 1;
    table.insertRecord(record);
    return list.emplace_back(std::move(record));
}

} // namespace

Database::Database(DatabaseSetup setup, Selection& selection)
    : m_setup(std::move(setup)), m_selection(selection), m_files(m_setup.documents, m_setup.printDebug)
{
}

Connection& Database::writing(Connection& db)
{
    if (!db.isInEvent() && m_files.hasKeptEvents())
        m_files.writeKept(&db); // its own go at the start of its event
    return db;
}

bool Database::settle(Connection& db)
{
    return !db.writeKept() && db.giveUpKept() > 0;
}

void Database::enterGrade(int gakunenn)
{
    m_selection.gakunenn = gakunenn;
    loadCustomTables();
    loadMasterTables();
}

void Database::chooseUser(int slot)
{
    m_selection.userId = slot;
    loadUserCustomTables(slot);
}

UserBasic& Database::user()
{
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
    Table<UserBasic>(writing(gradeDb())).updateRecord(record);
}

void Database::save(const UserLocalNotification& record)
{
    Table<UserLocalNotification>(writing(gradeDb())).updateRecord(record);
}

void Database::save(const UserIndex& record)
{
    Table<UserIndex>(writing(gradeDb())).updateRecord(record);
}

void Database::save(const UserTest& record)
{
    Table<UserTest>(writing(gradeDb()), slot()).updateRecord(record);
}

void Database::save(const UserDrill& record)
{
    Table<UserDrill>(writing(gradeDb()), slot()).updateRecord(record);
}

void Database::save(const UserCalender& record)
{
    Table<UserCalender>(writing(gradeDb()), slot()).updateRecord(record);
}

void Database::save(const UserMovie& record)
{
    Table<UserMovie>(writing(gradeDb()), slot()).updateRecord(record);
}

void Database::save(const AllUserBackUp& record)
{
    Table<AllUserBackUp>(writing(m_files.allCustomDb())).updateRecord(record);
}

void Database::save(const UpdateConfMaster& record)
{
    Table<UpdateConfMaster>(writing(m_files.masterDb())).updateRecord(record);
}

UserIndex& Database::add(const UserIndex& record)
{
    return append(cDB.userIndex, record, Table<UserIndex>(writing(gradeDb())));
}

UserTest& Database::add(const UserTest& record)
{
    return append(cDB.userTest, record, Table<UserTest>(writing(gradeDb()), slot()));
}

UserDrill& Database::add(const UserDrill& record)
{
    return append(cDB.userDrill, record, Table<UserDrill>(writing(gradeDb()), slot()));
}

UserCalender& Database::add(const UserCalender& record)
{
    return append(cDB.userCalender, record, Table<UserCalender>(writing(gradeDb()), slot()));
}

UserMovie& Database::add(const UserMovie& record)
{
    return append(cDB.userMovie, record, Table<UserMovie>(writing(gradeDb()), slot()));
}

UserPrize& Database::add(const UserPrize& record)
{
    return append(cDB.userPrize, record, Table<UserPrize>(writing(gradeDb()), slot()));
}

} // namespace torvela
