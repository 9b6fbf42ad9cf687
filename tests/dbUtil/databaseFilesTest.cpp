/*
 * Tests the database files on disk: their stored format, their permissions, and how opening deals
 * with damaged, locked and foreign ones. Before each test the fixture creates a full set of files
 * and closes it, so that a test can change them directly and then open them again. Checks go
 * through a separate query on the file, which gives a result as text with bars between columns and
 * semicolons between rows. The last test covers nested transactions on an open database.
 */
#include "support/databaseFixture.h"

namespace torvela {
namespace {

using testing::HasSubstr;
using testing::Not;

class DatabaseFilesTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        open();
        db->createMasterTables();
        db->inserInitMasterDBsData();
        db->createCustomTables();
        // Closes the files, so that the tests can overwrite, lock or remove them before they call
        // open() themselves.
        db.reset();
    }

    // Gives one entry for each column, with a star for each that belongs to the primary key: "id
    // INTEGER*" becomes "id I*". A table that doesn't exist has no columns and gives an empty
    // text, which fails the comparison.
    QString columnsOf(const QString& file, const QString& table) const
    {
        return sql(file,
                   "SELECT name || ' ' || type || iif(pk, '*', '') FROM pragma_table_info('" + table + "')")
            .replace("INTEGER", "I")
            .replace("TEXT", "T");
    }
};

TEST_F(DatabaseFilesTest, TheStoredFormatStandsAsBackupsCarryIt)
{
    // Tables that exist once for each user or grade are sampled by one number, 3 for users and 6
    // for grades.
    const std::vector<std::array<QString, 3>> tables{
        {"custom_6.sqlite", "userBasic",
         "id I*;userName T;userPrefix I;charaId I;charaName T;titleId I;roomId I;dayCount I;studyCount I;"
         "getFood I;feedFood I;lastFeedDate T;hungryCount I;dayCountCount I;charaLevel I"},
        {"custom_6.sqlite", "userLocalNotification",
         "id I*;userId I;soundId I;hourValue I;minValue I;active T"},
        {"custom_6.sqlite", "userIndex", "id I*;userId I;testType I;kyoka I;level I;no I"},
        {"custom_6.sqlite", "userCalender_3", "id I*;dateValue T"},
        {"custom_6.sqlite", "userDrill_3", "id I;rewardId I;howMany I;dateValue T;result BLOB"},
        {"custom_6.sqlite", "userMovie_3", "movieId I;dateValue T;howMany I"},
        {"custom_6.sqlite", "userPrize_3", "rewardId I*;prizeId I;no I;ifText T"},
        {"custom_6.sqlite", "userTest_3",
         "id I*;kyokaId I;no I;firstResult I;result I;timeValue I;movie NUMERIC;dateValue T;howMany I"},
        {"allCustom.sqlite", "allUserBackUp",
         "id I*;appName T;restoreCode T;backUpFlg T;makeBackUpDate T;inputRestoreCode T;restoreFlg T;"
         "doRestoreDate T;selectedGakunenn I;startUpFlg T;activeUser I"},
        {"master.sqlite", "charaMaster", "id I*;name T"},
        {"master.sqlite", "kyokaMaster", "id I*;name T"},
        {"master.sqlite", "oneWordMaster", "id I*;charaId I;level I;word T"},
        {"master.sqlite", "movieMaster_6", "id I*;no I;kyokaId I;title T;url T"},
        {"master.sqlite", "testMaster_6",
         "id I*;kyokaId I;no I;titleNo I;targetTime I;title T;subTitle T;movieUrl T;buttonNum I;right I"},
        {"master.sqlite", "drillMaster_6", "rewardId I*;kyokaId I;stage I;detail BLOB"},
        {"master.sqlite", "rewardConMaster_6",
         "id I*;prizeId I;no I;whenValue I;ifValue1 I;ifValue2 I;ifValue3 T;ifText T;hidden T"},
        {"master.sqlite", "rewardMaster", "charaId I*;rewardId I*;prizeId I;no I;title T;bookTitle T;url T"},
        {"master.sqlite", "updateConfMaster",
         "version I;urlName T;filePass T;loginId T;loginPass T;updateFlg NUMERIC;replaceFlg "
         "NUMERIC;appVersion T"},
    };
    for (const auto& [file, table, columns] : tables)
        EXPECT_EQ(columnsOf(file, table), columns);

    // Three tables are shared and five exist for each of the three users: 3 + 5 × 3 = 18. An extra
    // table or index would change the count.
    EXPECT_EQ(sql("custom_6.sqlite", "SELECT count(*) FROM sqlite_master"), "18");
    EXPECT_EQ(sql("custom_6.sqlite", "SELECT * FROM userBasic WHERE id = 2"),
              "2|なまえ|0|0||0|0|0|0|0|0||0|0|0");
    EXPECT_EQ(sql("custom_6.sqlite", "SELECT * FROM userLocalNotification"),
              "1|1|0|12|0|false;2|2|0|12|0|false;3|3|0|12|0|false");
    EXPECT_EQ(sql("allCustom.sqlite", "SELECT * FROM allUserBackUp"), "1|newTorvela||false|||false||0|nil|0");
}

TEST_F(DatabaseFilesTest, OnlyTheOwnerMayReadThem)
{
    const QFile::Permissions others = QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther;
    // Opens the file up to others first, so that the test shows open() narrowing a file that
    // already exists.
    QFile::setPermissions(path("custom_1.sqlite"), QFile::ReadOwner | QFile::WriteOwner | others);
    open();
    for (const char* name : {"master.sqlite", "custom_1.sqlite", "allCustom.sqlite"})
        EXPECT_FALSE(QFile::permissions(path(name)) & others) << name;
}

TEST_F(DatabaseFilesTest, ADamagedUserFileIsKeptAndADamagedMasterStartsAfresh)
{
    // Still begins like a database but lacks its later pages, unlike the plain text written to
    // allCustom.sqlite.
    const QByteArray cutShort = read("custom_2.sqlite").left(10'000);
    write("custom_2.sqlite", cutShort);
    // Takes the first name for a kept file, so the next has to be damaged-2 and must leave this
    // one untouched.
    write("custom_2.sqlite.damaged", "an earlier one");
    write("allCustom.sqlite", "this is no database at all, but some text");
    // A file that is a working database but lacks a column counts as damaged too.
    sql("custom_5.sqlite", "ALTER TABLE userTest_2 DROP COLUMN movie");
    write("master.sqlite", QByteArray(5000, 'x'));
    open();

    QStringList kept;
    for (const DamagedFile& file : db->damagedFiles())
        kept << file.keptAs;
    // The master is not in the list, because its content is not kept.
    EXPECT_EQ(kept.join(' '), "custom_2.sqlite.damaged-2 custom_5.sqlite.damaged allCustom.sqlite.damaged");
    EXPECT_EQ(read("custom_2.sqlite.damaged-2"), cutShort);
    EXPECT_EQ(read("custom_2.sqlite.damaged"), "an earlier one");
    db->createCustomTables();
    EXPECT_EQ(sql("custom_2.sqlite", "SELECT count(*) FROM userBasic"), "3");
    db->createMasterTables();
    // The new master has its tables but no rows until the initial data is inserted again.
    EXPECT_FALSE(db->hasMasterData());
}

TEST_F(DatabaseFilesTest, ALockedOrUnreadableFileStopsTheStartAndNothingIsSetAside)
{
    // This damaged file would be set aside if the start went on. It must stay where it is, because
    // another file stops the start.
    write("custom_1.sqlite", "this is no database at all, but some text");
    {
        Connection other;
        ASSERT_EQ(other.open(path("custom_4.sqlite")), FileState::sound);
        // The transaction is held open by the deletion and ends before its connection closes, at
        // the end of this block. The lock is then gone for the second half.
        const Transaction lock(other);
        deleteTable(other, "userBasic");
        EXPECT_THAT([&] { open(); },
                    testing::ThrowsMessage<StartError>(HasSubstr("custom_4.sqlite: database is locked")));
    }
    QFile::remove(path("master.sqlite"));
    // A folder under this name is there but can't be opened as a file. That stops the start,
    // whereas a master with damaged content is replaced.
    QDir().mkdir(path("master.sqlite"));
    EXPECT_THROW(open(), StartError);
    EXPECT_THAT(QDir(documents()).entryList({"*.damaged"}), testing::IsEmpty());
}

TEST_F(DatabaseFilesTest, AFileFromElsewhereIsExamined)
{
    struct Case {
        FileKind kind;
        const char* change;
        bool sound;
    };
    // Tables may be added, and userIndex may be absent, but a column too many is refused. So is a
    // view in place of a table, even with its name in other letter case. The master needs its
    // tables and a row in updateConfMaster, whose version may differ.
    for (const auto& [kind, change, sound] : std::vector<Case>{
             {FileKind::grade, "DROP TABLE userIndex; CREATE TABLE userBackUp (id)", true},
             {FileKind::grade, "PRAGMA journal_mode = WAL", true},
             {FileKind::grade, "ALTER TABLE userBasic ADD COLUMN more", false},
             {FileKind::grade,
              "DROP TABLE userCalender_1; CREATE VIEW USERCALENDER_1 AS SELECT 1 id, 2 dateValue", false},
             {FileKind::master, "UPDATE updateConfMaster SET version = 2", true},
             {FileKind::master, "DROP TABLE movieMaster_4", false},
             {FileKind::master, "DELETE FROM updateConfMaster", false},
         }) {
        // Written afresh for each case, so that no change carries over to the next.
        write("candidate", read(kind == FileKind::master ? "master.sqlite" : "custom_1.sqlite"));
        sql("candidate", change);
        EXPECT_EQ(isSoundFile(path("candidate"), kind), sound) << change;
    }
    for (const QByteArray& bytes : {QByteArray(), QByteArray("x"), read("custom_1.sqlite").left(10'000)}) {
        write("candidate", bytes);
        EXPECT_FALSE(isSoundFile(path("candidate"), FileKind::grade)) << bytes.size();
    }
    EXPECT_FALSE(isSoundFile(path("missing"), FileKind::grade));
    // Examining must not create a file that was absent, nor leave a journal or similar beside the
    // candidate.
    EXPECT_EQ(QDir(documents()).entryList({"candidate*", "missing*"}), QStringList{"candidate"});
}

TEST_F(DatabaseFilesTest, ATransactionWithAFailedStatementLeavesNothingAndLogsNoValue)
{
    open();
    db->enterGrade(1);
    db->chooseUser(1);
    testing::internal::CaptureStderr();
    {
        const Transaction outer = db->transaction();
        db->add(UserPrize{.rewardId = 7, .ifText = "private"});
        {
            const Transaction inner = db->transaction();
            // The same rewardId again breaks the primary key, so this statement fails inside the
            // inner transaction.
            db->add(UserPrize{.rewardId = 7, .ifText = "private"});
        }
        // Comes after the failure and must be lost as well, as the failed statement undoes the
        // outer transaction as a whole.
        db->add(UserPrize{.rewardId = 8});
    }
    // Taken after both transactions have ended, so that anything logged at their end is counted
    // too. One line is expected for the failure, without the value that was being stored.
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(log, '\n'), 1);
    EXPECT_THAT(log, Not(HasSubstr("private")));

    // Shows that the database takes writes again afterwards, and that neither 7 nor 8 remained.
    db->add(UserPrize{.rewardId = 9});
    EXPECT_EQ(sql("custom_1.sqlite", "SELECT rewardId FROM userPrize_1"), "9");
}

} // namespace
} // namespace torvela
