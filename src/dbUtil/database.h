// The local database: its files, its caches, and every way from one to the other.
//
// A writer changes a cached record in place and hands it to `save`, or hands a new one to `add`. A write that
// the disk refuses is kept, with all the rest of its event, and written at the next write, at a try of
// `writeKept` or at the close; the cache keeps the change. While a file keeps events its caches are the truer
// copy: they are never loaded again from it, but held aside while another grade or slot is loaded, and taken
// back. A load whose reads fail changes nothing and says so.
#pragma once

#include "base/config.h"
#include "base/log.h"
#include "dbUtil/caches.h"
#include "dbUtil/databaseFiles.h"

#include <map>
#include <optional>
#include <utility>

namespace torvela {

/// Whose records the app works on.
struct Selection {
    int gakunenn = 0;          ///< 1 to 6; 0 none
    std::optional<int> userId; ///< the slot, 1 to 3
};

struct DatabaseSetup {
    QString documents;
    Config::Server server; ///< goes into the built-in update configuration
    QString appVersion;
    DebugLog printDebug;
    QString masterArchiveName; ///< `downloadZipFileName`
};

class Database {
public:
    /// Opens the files as DatabaseFiles does, and may throw StartError. `selection` must outlive it.
    Database(DatabaseSetup setup, Selection& selection);

    MasterCache mDB;
    UserCache cDB;
    AppCache cDB2;

    const Selection& selection() const { return m_selection; }
    const QString& appVersion() const { return m_setup.appVersion; }
    const QDir& documents() const { return m_files.documents(); }
    const std::vector<DamagedFile>& damagedFiles() const { return m_files.damagedFiles(); }

    /// Makes the grade the current one and loads its slots and masters. False, with nothing changed, when
    /// the files can't be read.
    bool enterGrade(int gakunenn);
    /// Makes the slot the current one and loads its records. False, with nothing changed, when the file
    /// can't be read.
    bool chooseUser(int slot);

    // The current slot's records. While no slot is chosen they are stand-ins, whose saving changes no row.
    UserBasic& user();
    const UserBasic& user() const;
    UserLocalNotification& reminder();

    /// The prize's name for the current user's pet, or null.
    const RewardMaster* prizeName(int rewardId) const;

    /// Keeps the writes of one event to the current grade's file together, for as long as it lives.
    Transaction transaction()
    {
        writeOthersKept(gradeDb());
        return Transaction(gradeDb());
    }

    /// Told of each event that the disk refuses.
    void onWriteFault(const Connection::FaultListener& listener) { m_files.onWriteFault(listener); }
    /// Told while a file waits for another program's lock.
    void onLockWait(const Connection::WaitListener& listener) { m_files.onLockWait(listener); }
    /// Writes what the disk refused before. False while it still refuses some of it.
    bool writeKept() { return m_files.writeKept(); }
    bool hasKeptEvents() const { return m_files.hasKeptEvents(); }

    void save(const UserBasic& record);
    void save(const UserLocalNotification& record);
    void save(const UserIndex& record);
    void save(const UserTest& record);
    void save(const UserDrill& record);
    void save(const UserCalender& record);
    void save(const UserMovie& record);
    void save(const AllUserBackUp& record);
    void save(const UpdateConfMaster& record);

    // Each appends the record to its cache, under the next `id` where it has one, and inserts it.
    UserIndex& add(const UserIndex& record);
    UserTest& add(const UserTest& record);
    UserDrill& add(const UserDrill& record);
    UserCalender& add(const UserCalender& record);
    UserMovie& add(const UserMovie& record);
    UserPrize& add(const UserPrize& record);

    // The user files (userData.cpp).

    /// Adds the tables and default rows that the user files lack.
    void createCustomTables();
    /// False, with the record unchanged, when the file can't be read.
    bool loadAllCustomTables();
    /// Empties a slot of the current grade and reloads the grade's slots.
    void deleteUserData(int slot);
    /// Sets `activeUser` to the number of slots with a pet in the six grade files; unless one can't be read.
    void recountActiveUsers();
    /// Swaps staged files (fileSwap.h) in for the named user files, all or none. Then completes them, loads
    /// the app-wide record and counts the users; the other user caches are emptied until a grade is entered.
    bool replaceUserFiles(const QStringList& names);
    /// A testing aid: moves the current user's study days and last feeding back by one day.
    void prevDays();

    // The master file (masterData.cpp).

    void createMasterTables();
    /// True also when the file can't be read, so that nothing is seeded over what it may hold.
    bool hasMasterData();
    void inserInitMasterDBsData();
    void reCreateMasterTables();
    bool loadUpdateConf();
    /// Swaps in the current grade's server master file, if it is there and sound.
    void refleshMaster();
    void removeMasterArchive();

private:
    using SlotKey = std::pair<int, int>; ///< a grade and a slot

    Connection& gradeDb() { return m_files.customDb(m_selection.gakunenn); }
    /// Before an event to `db`, the other files have their chance at what they keep, so that the files take
    /// the events in the order they came.
    void writeOthersKept(const Connection& db);
    /// Gives the file a chance at what it keeps; true while it still keeps some, so that its cache is the
    /// truer copy.
    bool isAhead(Connection& db) { return db.writeKept() == Replay::refused; }
    /// Held copies of files whose kept events were given up are ahead of them, and go.
    void forgetLosses();
    /// Sets the caches of the loaded grade and slot aside where their file still lags behind them.
    void holdLoaded();
    int slot() const { return m_selection.userId.value_or(0); }

    bool loadCustomTables(int gakunenn, UserCache& into);
    bool loadUserCustomTables(int gakunenn, int slot, UserCache& into);
    bool loadMasterTables(int gakunenn, MasterCache& into);

    DatabaseSetup m_setup;
    Selection& m_selection;
    DatabaseFiles m_files;
    int m_loadedGrade = 0;                 ///< whose slots `cDB` holds
    std::optional<SlotKey> m_loadedSlot;   ///< whose records `cDB` holds
    bool m_loadedGradeLost = false;        ///< the loaded grade's file gave up events, so its slots are ahead
    std::map<int, UserCache> m_heldGrades; ///< the slots and markers of grades that their files lag behind
    std::map<SlotKey, UserCache> m_heldSlots; ///< the records of users that their files lag behind
    UserBasic m_noUser;
    UserLocalNotification m_noReminder;
};

} // namespace torvela
