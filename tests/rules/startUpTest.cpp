/*
 * Checks what a start of the app does to the files that the previous run left. Each test begins
 * after one complete start, then changes the databases or drops files into the documents folder,
 * launches again and looks at what remains. The master file may be kept, rebuilt from the app or
 * replaced by one from the server. The version number in its configuration row tells these cases
 * apart.
 */
#include "rules/startUp.h"
#include "support/databaseFixture.h"

namespace torvela {
namespace {

constexpr auto master = "master.sqlite";
constexpr auto allCustom = "allCustom.sqlite";

class StartUpTest : public DatabaseFixture {
protected:
    void SetUp() override { launch(); }

    void launch(const QString& appVersion = "1.0.4")
    {
        // The database is opened anew on the same folder, so what a test wrote with SQL is read as
        // after a real restart.
        open(appVersion);
        runStartUpSteps(*db, "version.txt");
    }
};

TEST_F(StartUpTest, ALaterStartChangesNoFileAndOpensTheSavedGrade)
{
    EXPECT_FALSE(enterSavedGrade(*db));
    saveGrade(*db, 4);
    // The bytes are compared and not the rows, so even a write that changes no value would show.
    const auto files = [&] { return read(master) + read(allCustom) + read("custom_4.sqlite"); };
    const QByteArray before = files();
    launch();
    EXPECT_TRUE(files() == before);
    EXPECT_TRUE(enterSavedGrade(*db));
    EXPECT_EQ(selection.gakunenn, 4);
    EXPECT_FALSE(db->mDB.testMaster.empty());
}

TEST_F(StartUpTest, TheMastersOfAnOlderAppAreRebuilt)
{
    // Versions are compared part by part as numbers: as text, 1.0.9 would come after 1.0.10 and
    // stay. A version without three numeric parts does not read and leads to a rebuild, even 1.1,
    // which looks newer.
    const std::vector<std::pair<QString, bool>> cases{{"1.0.9", true},   {"", true},        {"1.0", true},
                                                      {"0.9", true},     {"1.0.10", false}, {"1.0.11", false},
                                                      {"10.0.0", false}, {"next", true},    {"1.1", true}};
    for (const auto& [storedVersion, rebuilt] : cases) {
        // The 7 is a mark that a kept master still carries, while a rebuilt one says 1.
        sql(master, "UPDATE updateConfMaster SET version = 7, appVersion = '" + storedVersion + "'");
        launch("1.0.10");
        EXPECT_EQ(db->mDB.updateConfMaster.version, rebuilt ? 1 : 7) << qPrintable(storedVersion);
        EXPECT_EQ(db->mDB.updateConfMaster.appVersion, rebuilt ? "1.0.10" : storedVersion);
    }
}

TEST_F(StartUpTest, WhatAKilledRunLeftIsCleared)
{
    // The names match the codes stored below, one of them with the ending of a half-written file.
    const QStringList leftOvers{"version.txt", "1.0_ABCDE12345.zip", "1.0_ABCDE12345.zip.x4k2p9",
                                "3.0_0123456789.zip", "master.zip"};
    for (const QString& name : leftOvers)
        write(name);
    sql(allCustom,
        "UPDATE allUserBackUp SET backUpFlg = 'true', restoreCode = '1.0_ABCDE12345', makeBackUpDate = 'a',"
        "restoreFlg = 'true', inputRestoreCode = '3.0_0123456789', doRestoreDate = 'b'");
    sql(master, "UPDATE updateConfMaster SET version = 7, updateFlg = 'true'");
    // All three children of grade 2 get a pet here and one child of grade 6 on the next line, so
    // the count of active users is worked out anew as 3 + 1 = 4.
    sql("custom_2.sqlite", "UPDATE userBasic SET charaId = 1");
    sql("custom_6.sqlite", "UPDATE userBasic SET charaId = 6 WHERE id = 3");
    launch();

    EXPECT_EQ(QDir(documents()).entryList(leftOvers), QStringList());
    EXPECT_EQ(sql(allCustom, "SELECT * FROM allUserBackUp"), "1|newTorvela||false|||false||0|true|4");
    EXPECT_EQ(sql(master, "SELECT version, updateFlg FROM updateConfMaster"), "7|false");
}

TEST_F(StartUpTest, AStoredCodeRemovesNoOtherFile)
{
    // The codes lead to the parent folder, to an absolute path and to a name that is not shaped
    // like a code. If a stored code went straight into a file name, these files would be deleted.
    // The flag is cleared all the same.
    for (const QString& code : {QString("../1.0_ABCDE12345"), path("1.0_ABCDE12345"), QString("photos")}) {
        const QString file = QDir(documents()).relativeFilePath(code + ".zip");
        write(file);
        sql(allCustom, "UPDATE allUserBackUp SET backUpFlg = 'true', restoreCode = '" + code + "'");
        launch();
        EXPECT_TRUE(exists(file)) << qPrintable(code);
        EXPECT_FALSE(db->cDB2.allUserBackUp.backUpFlg);
    }
}

TEST_F(StartUpTest, AServerMasterIsSwappedInAndStaysOnlyWithAnAppVersionThatReads)
{
    for (const auto& [appVersion, kept] : {std::pair("1.1.0", true), std::pair("1.1", false)}) {
        write("server_class0.sqlite", read(master));
        sql("server_class0.sqlite",
            QString("UPDATE updateConfMaster SET version = 9, appVersion = '") + appVersion + "'");
        sql(master, "UPDATE updateConfMaster SET updateFlg = 'true', replaceFlg = 'true'");
        // Later starts matter as well, because a master swapped in once must not be thrown out by
        // the version check of the next start.
        for (int start = 1; start <= 3; ++start) {
            launch();
            EXPECT_EQ(db->mDB.updateConfMaster.version, kept ? 9 : 1) << appVersion << ", start " << start;
        }
        EXPECT_FALSE(QDir(documents()).exists("server_class0.sqlite"));
    }
}

TEST_F(StartUpTest, AReadyMasterUpdateIsSwappedInOrDropped)
{
    write("server_class0.sqlite", read(master));
    sql("server_class0.sqlite", "UPDATE updateConfMaster SET version = 9");
    // The first round uses up the server file. The second sets the same flags with no file there
    // and must end at version 1 with the flag cleared.
    for (const int version : {9, 1}) {
        sql(master, "UPDATE updateConfMaster SET updateFlg = 'true', replaceFlg = 'true'");
        launch();
        EXPECT_EQ(db->mDB.updateConfMaster.version, version);
        EXPECT_FALSE(db->mDB.updateConfMaster.updateFlg);
    }
}

} // namespace
} // namespace torvela
