// The local database: its files, its caches, and every way from one to the other.
//
// A writer changes a cached record in place and hands it to `save`, or hands a new one to `add`. A write that
// the disk refuses is kept, with all the rest of its event, and written at the next write or at the close;
// the cache keeps the change. Where the caches are loaded again while the disk still refuses, the kept events
// are given up, and the caches become what the files hold.
#pragma once

#include "base/config.h"
#include "base/log.h"
#include "dbUtil/caches.h"
#include "dbUtil/databaseFiles.h"

#include <optional>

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

    /// Makes the grade the current one and loads its slots and masters.
    void enterGrade(int gakunenn);
    /// Makes the slot the current one and loads its records.
    void chooseUser(int slot);

    // The current slot's records. While no slot is chosen they are stand-ins, whose saving changes no row.
    UserBasic& user();
    const UserBasic& user() const;
    UserLocalNotification& reminder();

    /// The prize's name for the current user's pet, or null.
    const RewardMaster* prizeName(int rewardId) const;

    /// Keeps the writes of one event to the current grade's file together, for as long as it lives.
    Transaction transaction() { return Transaction(writing(gradeDb())); }

    /// Told of each event that the disk refuses.
    void onWriteFault(const Connection::FaultListener& listener) { m_files.onWriteFault(listener); }
    /// Writes what the disk refused before. False while it still refuses some of it.
    bool writeKept() { return m_files.writeKept(); }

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
    void loadAllCustomTables();
    /// Empties a slot of the current grade and reloads the grade's slots.
    void deleteUserData(int slot);
    /// Sets `activeUser` to the number of slots with a pet in the six grade files.
    void recountActiveUsers();
    /// Swaps staged files (fileSwap.h) in for the named user files, all or none. Then completes them, loads
    /// the app-wide record and counts the users; the other user caches are emptied until a grade is entered.
    bool replaceUserFiles(const QStringList& names);
    /// A testing aid: moves the current user's study days and last feeding back by one day.
    void prevDays();

    // The master file (masterData.cpp).

    void createMasterTables();
    bool hasMasterData();
    void inserInitMasterDBsData();
    void reCreateMasterTables();
    void loadUpdateConf();
    /// Swaps in the current grade's server master file, if it is there and sound.
    void refleshMaster();
    void removeMasterArchive();

private:
    Connection& gradeDb() { return m_files.customDb(m_selection.gakunenn); }
    /// A file about to be written, after the others have had their chance at what they keep.
    Connection& writing(Connection& db);
    /// A file about to be loaded: it takes what it keeps, or that is given up. Gives whether it was.
    bool settle(Connection& db);
    int slot() const { return m_selection.userId.value_or(0); }

    void loadCustomTables();
    void loadUserCustomTables(int slot);
    void loadMasterTables();

    DatabaseSetup m_setup;
    Selection& m_selection;
    DatabaseFiles m_files;
    int m_loadedGrade = 0; ///< whose slots `cDB` holds
    UserBasic m_noUser;
    UserLocalNotification m_noReminder;
};

} // namespace torvela
