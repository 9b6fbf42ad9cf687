/*
 * Checks how the database code seeds, loads and replaces the master data, using SQLite files in a
 * test folder. Seeding writes built-in rows to the file, while enterGrade and loadUpdateConf bring
 * rows from the file into the cache db->mDB. The tests therefore look at both sides: the cache
 * through mDB, the file through sql(). SetUp creates the tables but does not seed, so a test that
 * needs the built-in rows seeds them itself.
 */
#include "dbUtil/builtInData.h"
#include "support/databaseFixture.h"

namespace torvela {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr auto master = "master.sqlite";

class MasterDataTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        open();
        db->createCustomTables();
        db->createMasterTables();
    }
};

TEST_F(MasterDataTest, AGradeLoadsItsBuiltInRowsHoweverOftenTheyWereSeeded)
{
    db->inserInitMasterDBsData();
    db->inserInitMasterDBsData();
    db->enterGrade(5);
    // The lists must hold grade 1 alone, with nothing left from grade 5.
    db->enterGrade(1);

    const MasterCache& mDB = db->mDB;
    EXPECT_EQ(mDB.charaMaster.at(1).name, "おしゃれわん");
    EXPECT_EQ(mDB.kyokaMaster.size(), 4U);
    EXPECT_EQ(mDB.oneWordMaster.size(), builtIn::words().size());
    EXPECT_EQ(mDB.movieMaster.size(), 6U);
    EXPECT_EQ(mDB.testMaster.size(), builtIn::lessons(1).size());
    EXPECT_EQ(mDB.testMaster.back().title, builtIn::lessons(1).back().title);
    EXPECT_EQ(mDB.rewardConMaster.at(2).ifValue3, "67");
    EXPECT_FALSE(mDB.rewardConMaster.at(2).hidden);
    EXPECT_EQ(mDB.rewardMaster.at(3).at(36).prizeId, PrizeKind::skill);
    EXPECT_EQ(mDB.drillMaster.at(0).detail.at(5).buttonNum, 3);
    // The 22 characters are the first two questions of the JSON text: 11 for the outer bracket and
    // the first, a comma, and 10 for the second.
    EXPECT_EQ(sql(master, "SELECT substr(detail, 1, 22) FROM drillMaster_1 WHERE rewardId = 71"),
              "[[60,1,4,3],[60,1,4,4]");
    EXPECT_EQ(sql(master, "SELECT * FROM updateConfMaster"),
              "1|https://localhost:1|/serverCheck/newTorvela|the-login|the-password|false|false|1.0.4");
}

TEST_F(MasterDataTest, DebugModeLogsTheBatchesButNeverTheLogin)
{
    open("1.0.4", true);
    testing::internal::CaptureStderr();
    db->inserInitMasterDBsData();
    db->loadUpdateConf();
    db->save(db->mDB.updateConfMaster);
    const std::string log = testing::internal::GetCapturedStderr();

    // Rows go in batches of up to 21, and adding 20 rounds the division up: 43 lessons would take
    // (43 + 20) / 21 = 3 statements.
    EXPECT_EQ(QString::fromStdString(log).count("insert = INSERT INTO testMaster_1 "),
              (std::ssize(builtIn::lessons(1)) + 20) / 21);
    EXPECT_THAT(log, testing::AllOf(Not(HasSubstr("the-login")), Not(HasSubstr("the-password"))));
    EXPECT_EQ(db->mDB.updateConfMaster.filePass, "/serverCheck/newTorvela/test");
}

TEST_F(MasterDataTest, ASeedingOrRebuildThatFailsChangesNothing)
{
    // The second lesson with the same kyokaId breaks this index, and the rows of other tables must
    // go with it.
    sql(master, "CREATE UNIQUE INDEX oneLessonASubject ON testMaster_6 (kyokaId)");
    db->inserInitMasterDBsData();
    EXPECT_FALSE(db->hasMasterData());
    EXPECT_EQ(sql(master, "SELECT count(*) FROM charaMaster"), "0");

    db->reCreateMasterTables();
    // A rebuild that went through would write 1.0.4 again, so 1.0.3 shows that it was undone. The
    // view causes the failure: SQLite neither drops a view with DROP TABLE nor inserts into it.
    sql(master, "UPDATE updateConfMaster SET appVersion = '1.0.3';"
                "DROP TABLE testMaster_6; CREATE VIEW testMaster_6 AS SELECT 1");
    db->reCreateMasterTables();
    EXPECT_EQ(sql(master, "SELECT appVersion FROM updateConfMaster; SELECT count(*) FROM charaMaster"),
              "1.0.3;6");
}

TEST_F(MasterDataTest, EnteringAGradeSwapsInItsServerFileIfThatIsSound)
{
    db->inserInitMasterDBsData();
    write("server_class2.sqlite", read(master));
    sql("server_class2.sqlite", "UPDATE updateConfMaster SET version = 5; DELETE FROM movieMaster_2");
    // A database cut short has fewer pages than its header counts.
    write("server_class3.sqlite", read(master).left(10'000));
    write("master.zip");
    // Set after the copies were made, so the server files still hold false.
    sql(master, "UPDATE updateConfMaster SET updateFlg = 'true', replaceFlg = 'true'");
    db->loadUpdateConf();

    db->enterGrade(3);
    EXPECT_FALSE(exists("master.zip") || exists("server_class3.sqlite"));
    EXPECT_TRUE(db->mDB.updateConfMaster.replaceFlg);
    EXPECT_EQ(db->mDB.movieMaster.size(), 6U);

    db->enterGrade(2);
    EXPECT_EQ(db->mDB.updateConfMaster.version, 5);
    EXPECT_FALSE(db->mDB.updateConfMaster.updateFlg);
    EXPECT_TRUE(db->mDB.movieMaster.empty());
}

TEST_F(MasterDataTest, LoadingTrustsNothing)
{
    sql(master, R"sql(
        INSERT INTO charaMaster VALUES (1, 'a'), (7, 'b');
        INSERT INTO rewardMaster (charaId, rewardId) VALUES (99, 1);
        INSERT INTO testMaster_1 VALUES (1, 9, 1, 1, 10, NULL, NULL, NULL, 50, 60);
        INSERT INTO drillMaster_1 VALUES (71, 0, 1, '[[60], "x"]'), (72, 1, 2, '{'))sql");
    db->enterGrade(1);

    EXPECT_EQ(db->mDB.charaMaster.size(), 1U);
    const TestMaster& lesson = db->mDB.testMaster.at(0);
    // Numbers past their range, such as 9, 50 and 60, come out as the limit 4.
    EXPECT_EQ((std::array{lesson.kyokaId, lesson.buttonNum, lesson.right}), (std::array{4, 4, 4}));
    const DrillQuestion& question = db->mDB.drillMaster.at(0).detail.at(1);
    // The second question is a text instead of an array and gets the defaults.
    EXPECT_EQ((std::array{question.targetTime, question.buttonNum, question.right}), (std::array{1, 2, 1}));
    EXPECT_TRUE(db->mDB.drillMaster.at(1).detail.empty());
}

} // namespace
} // namespace torvela
