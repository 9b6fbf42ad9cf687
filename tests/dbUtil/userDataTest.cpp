/*
 * Checks that user records survive a restart, and that deletions, damaged rows and file swaps
 * leave the data consistent. A grade has one custom file with three user slots; enterGrade picks
 * the file and chooseUser the slot, after which user(), reminder() and add() work on that slot.
 * The tests change records through db and read the result from the cache or, through sql(), from
 * the file. Calling launch() again stands for a restart of the app, so what it finds must have
 * been saved.
 */
#include "dbUtil/fileSwap.h"
#include "support/databaseFixture.h"

namespace torvela {
namespace {

constexpr auto grade3 = "custom_3.sqlite";

class UserDataTest : public DatabaseFixture {
protected:
    void SetUp() override { launch(); }

    // The slot is chosen last, since the records to load depend on the grade entered before it.
    void launch(int slot = 2)
    {
        open();
        db->createMasterTables();
        db->createCustomTables();
        db->enterGrade(3);
        db->chooseUser(slot);
    }

    // Leaves the slot chosen and adds one record to each of the five lists that recordCount() adds
    // up; the UserIndex entry is not among them.
    void fillSlot(int slot)
    {
        db->chooseUser(slot);
        db->user().charaId = 4;
        db->save(db->user());
        // The two 9s do not reach the file: for slot 2 the row reads 2|2|0|7|30|true, with the
        // slot as userId and 0 as soundId.
        db->reminder() = {
            .id = slot, .userId = 9, .soundId = 9, .hourValue = 7, .minValue = 30, .active = true};
        db->save(db->reminder());
        db->add(UserIndex{.userId = slot, .no = 5});
        db->add(UserTest{.kyokaId = 1, .no = 5, .firstResult = Answer::wrong, .movie = true});
        db->add(UserDrill{.rewardId = 93, .howMany = 1, .result = {1, 0, 1}});
        db->add(UserCalender{.dateValue = "2027/3/7"});
        db->add(UserMovie{.movieId = 2});
        db->add(UserPrize{.rewardId = 6});
    }

    std::size_t recordCount() const
    {
        const UserCache& cache = db->cDB;
        return cache.userTest.size() + cache.userDrill.size() + cache.userCalender.size() +
               cache.userMovie.size() + cache.userPrize.size();
    }
};

TEST_F(UserDataTest, RecordsComeBackAsTheyWereSaved)
{
    fillSlot(2);
    // Quotes, SQL, a placeholder of QString::arg, markup and an emoji must all pass through as
    // plain data.
    db->user().userName = "O'\"); DROP TABLE userBasic; -- %1 <b>🐱 ?";
    // Stored as a number, this would come back as 7.
    db->user().charaName = "007";
    db->save(db->user());
    // A copy, because launch() loads the user afresh.
    const UserBasic saved = db->user();
    launch();

    EXPECT_EQ(db->user(), saved);
    EXPECT_EQ(db->cDB.userDrill.at(0).result, (Marks{1, 0, 1}));
    EXPECT_TRUE(db->cDB.userTest.at(0).movie);
    EXPECT_EQ(sql(grade3, "SELECT typeof(result), result FROM userDrill_2"), "text|[1,0,1]");
    EXPECT_EQ(sql(grade3, "SELECT * FROM userLocalNotification WHERE id = 2"), "2|2|0|7|30|true");
    EXPECT_EQ(sql(grade3, "SELECT id FROM userBasic WHERE charaId != 0"), "2");
}

TEST_F(UserDataTest, ADeletionEmptiesItsSlotAndNoOther)
{
    fillSlot(2);
    fillSlot(3);
    // Counts two users, so the 1 below must come from the deletion.
    db->recountActiveUsers();
    db->deleteUserData(2);

    // Slots count from 1 and the array from 0, so slot 2 is at index 1.
    EXPECT_EQ(db->cDB.userBasic[1], UserBasic{.id = 2});
    EXPECT_EQ(sql(grade3, "SELECT hourValue, active FROM userLocalNotification"), "12|false;12|false;7|true");
    // The deleted slot keeps its userIndex row, with no set back to 0.
    EXPECT_EQ(sql(grade3, "SELECT id, userId, no FROM userIndex"), "1|2|0;2|3|5");
    EXPECT_EQ(sql("allCustom.sqlite", "SELECT activeUser FROM allUserBackUp"), "1");
    db->chooseUser(2);
    EXPECT_EQ(recordCount(), 0U);
    db->chooseUser(3);
    EXPECT_EQ(recordCount(), 5U);
}

TEST_F(UserDataTest, ADeletionThatFailsHalfwayDeletesNothing)
{
    fillSlot(2);
    // The missing table makes the deletion fail part of the way through; both the cache and the
    // rows of the other tables must then stay as they were.
    sql(grade3, "DROP TABLE userTest_2");
    db->deleteUserData(2);
    EXPECT_TRUE(db->cDB.userBasic[1].hasPet());
    EXPECT_EQ(sql(grade3, "SELECT count(*) FROM userCalender_2"), "1");
}

TEST_F(UserDataTest, LoadingTrustsNothing)
{
    sql(grade3, R"sql(
        DELETE FROM userBasic WHERE id = 1;
        INSERT INTO userBasic (id, charaId) VALUES (7, 2);
        UPDATE userBasic SET charaId = 99, userPrefix = 5, userName = NULL, dayCount = 40, charaLevel = 99,
                             getFood = 9223372036854775807, feedFood = -3, studyCount = 'many' WHERE id = 2;
        UPDATE userLocalNotification SET hourValue = 99, minValue = -1, active = NULL;
        INSERT INTO userDrill_2 VALUES (5, 93, 1, 'never', '[1,'), (2, 94, 1, '', CAST('[1,"a",7]' AS BLOB));
        CREATE TRIGGER wipe AFTER UPDATE ON userBasic BEGIN DELETE FROM userDrill_2; END)sql");
    sql("allCustom.sqlite", "UPDATE allUserBackUp SET selectedGakunenn = 7");
    launch();

    // Fields not named here must have their defaults, which covers the bad userPrefix, feedFood
    // and studyCount. A dayCount of 40 is cut to 2, a charaLevel of 99 to 97, and the unknown
    // character 99 becomes 1.
    EXPECT_EQ(db->user(), (UserBasic{.id = 2,
                                     .userName = "",
                                     .charaId = 1,
                                     .dayCount = 2,
                                     .getFood = 1'000'000'000,
                                     .charaLevel = 97}));
    // An hour of 99 gives 12, not the nearest hour, 23.
    EXPECT_EQ(db->reminder().hourValue, 12);
    EXPECT_EQ(db->reminder().minValue, 0);
    EXPECT_TRUE(db->reminder().active);
    EXPECT_EQ(db->cDB.userDrill.at(0).result, Marks{});
    // The blob is read like text; "a" and 7 are no marks and count as 0.
    EXPECT_EQ(db->cDB.userDrill.at(1).result, (Marks{1, 0, 0}));
    EXPECT_EQ(db->cDB2.allUserBackUp.selectedGakunenn, 0);
    // One above the highest id, 5, although the last drill in the list has id 2.
    EXPECT_EQ(db->add(UserDrill{}).id, 6);

    fillSlot(1);
    EXPECT_EQ(sql(grade3, "SELECT charaId FROM userBasic WHERE id = 1"), "4");
    // Two planted rows and the one just added: the trigger would have emptied the table at an
    // update of userBasic.
    EXPECT_EQ(sql(grade3, "SELECT count(*) FROM userDrill_2"), "3");
}

TEST_F(UserDataTest, WithoutASlotOrAGradeNothingIsWritten)
{
    const QByteArray before = read(grade3);
    selection.userId.reset();
    db->user().charaId = 1;
    db->save(db->user());
    db->add(UserCalender{});
    // Now a slot is chosen but no grade.
    selection = {.gakunenn = 0, .userId = 1};
    db->deleteUserData(1);
    EXPECT_EQ(read(grade3), before);
}

TEST_F(UserDataTest, ReplacedFilesAreCompletedAndCounted)
{
    fillSlot(2);
    const QString incoming = "restore.staging/custom_5.sqlite";
    QDir().mkdir(swapStaging(documents()));
    write(incoming, read(grade3));
    // The swap must supply what the incoming file lacks: the table and its three reminders.
    sql(incoming, "DROP TABLE userMovie_1; DELETE FROM userLocalNotification");

    ASSERT_TRUE(db->replaceUserFiles({"custom_5.sqlite"}));

    // One pet in grade 3 and one in the new file of grade 5.
    EXPECT_EQ(db->cDB2.allUserBackUp.activeUser, 2);
    EXPECT_EQ(sql("custom_5.sqlite",
                  "SELECT count(*) FROM userMovie_1; SELECT count(*) FROM userLocalNotification"),
              "0;3");
    db->enterGrade(5);
    EXPECT_TRUE(db->user().hasPet());
}

TEST_F(UserDataTest, ASwapThatFailsOrIsCutOffLeavesAllTheOldFiles)
{
    fillSlot(2);
    const QByteArray before = read(grade3);
    QDir().mkdir(swapStaging(documents()));
    // The content differs from grade 3's own, so a replacement left in place would show.
    write("restore.staging/custom_3.sqlite", read("custom_1.sqlite"));
    EXPECT_FALSE(db->replaceUserFiles({grade3, "custom_4.sqlite"})); // the second was never staged
    EXPECT_EQ(read(grade3), before);

    // Killed with one file replaced and the next moved away.
    db.reset();
    QDir folder(documents());
    folder.mkdir("restore.undo");
    folder.rename("custom_2.sqlite", "restore.undo/custom_2.sqlite");
    folder.rename(grade3, "restore.undo/custom_3.sqlite");
    // Stands for the new file, while the old one waits in restore.undo; open() must put both old
    // files back.
    write("custom_2.sqlite", before);
    open();
    EXPECT_EQ(read(grade3), before);
    // The content of grade 3 would give 4, from the pet in slot 2.
    EXPECT_EQ(sql("custom_2.sqlite", "SELECT sum(charaId) FROM userBasic"), "0");
    EXPECT_THAT(folder.entryList({"restore.*"}), testing::IsEmpty());
}

TEST_F(UserDataTest, PrevDaysFollowsTheRealCalendar)
{
    // 2028 is a leap year and 2027 is not; a text that is no date stays as it is.
    for (const char* date : {"2027/1/1", "2028/3/1", "2027/3/1", "2027/5/10", "soon"})
        db->add(UserCalender{.dateValue = date});
    // Set in the cache without a save, so prevDays() itself must write it.
    db->user().lastFeedDate = "2027/8/1";
    db->prevDays();
    EXPECT_EQ(sql(grade3, "SELECT dateValue FROM userCalender_2"),
              "2026/12/31;2028/2/29;2027/2/28;2027/5/9;soon");
    EXPECT_EQ(sql(grade3, "SELECT lastFeedDate FROM userBasic WHERE id = 2"), "2027/7/31");
}

} // namespace
} // namespace torvela
