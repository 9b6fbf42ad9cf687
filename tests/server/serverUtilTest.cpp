/*
 * Exercises what the app exchanges with its server: the version file, the master archive and the
 * backup upload. The fixture runs the start-up steps on a database in a temporary folder, and its
 * helpers turn answers that arrive through callbacks into return values. Tests publish files on a
 * local server, then look at the update state, the folder and the result. Database and server live
 * through a whole test, so the order of steps matters.
 */
#include "dbUtil/serverUtil.h"
#include "rules/startUp.h"

#include "support/printers.h"
#include "support/scriptedServer.h"
#include "support/waiting.h"

#include <gmock/gmock.h>

using namespace torvela;
using namespace testing;

namespace {

TEST(VersionFile, OffersANewerAppOrNewerMasterData)
{
    using enum VersionFile::Offer;
    // The running app is 1.9.4 with master data 3. Only the first two numbers decide on a newer
    // app, compared as numbers (1.10 is above 1.9), so 1.9.9 offers just the data and 1.8.9
    // nothing. Fewer than three parts, or a number too large, offer nothing. Of a repeated key the
    // last counts: 1.9.4 and 3 aren't newer.
    const std::pair<const char*, VersionFile::Offer> cases[] = {
        {"appVersion=1.10.0\ndbVersion=4", newerApp},
        {"appVersion=2.0.beta", newerApp},
        {"appVersion=1.9.9\ndbVersion=4", newerMaster},
        {"appVersion= 1.9.0 \r\ndbVersion=10\r\n", newerMaster},
        {"appVersion=2.0.0 # soon\ndbVersion=4", newerMaster},
        {"appVersion=2.0.0\nappVersion=1.9.4\ndbVersion=4\ndbVersion=3", nothing},
        {"appVersion=1.8.9\ndbVersion=4", nothing},
        {"appVersion=2.0\ndbVersion=4", nothing},
        {"appVersion=1.9\ndbVersion=4", nothing},
        {"appVersion=v1.9.4\ndbVersion=4", nothing},
        {"appVersion=99999999999999999999.x\ndbVersion=4", nothing},
        {"appVersion=1.99999999999.0\ndbVersion=4", nothing},
        {"appVersion=1.9.4\ndbVersion=four", nothing},
        {"<html>", nothing},
    };
    for (const auto& [text, offer] : cases)
        EXPECT_EQ(VersionFile::parse(text).offerFor("1.9.4", 3), offer) << text;
}

struct ServerUtilTest : Test {
    LocalServer server;
    Config config = server.config();
    QTemporaryDir documents;
    Selection selection;
    // Members are built in the order of declaration, so the folder, the server settings and the
    // selection must stand above the database, and the database above ServerUtil.
    Database db{{documents.path(), config.server, "1.0.4", {}, downloadZipFileName(Platform::ios)},
                selection};
    UpdateConfMaster& state = db.mDB.updateConfMaster;
    Http http{config.server.caFile};
    Zip archiver;
    ServerUtil serverUtil{db, http, archiver, config.probe, Platform::ios};

    ServerUtilTest() { startUp(); }

    // Called again in mid-test, it stands for the next launch on the same files.
    void startUp() { runStartUpSteps(db, downloadVersionFileName(Platform::ios)); }

    QString connect()
    {
        return resultOf<QString>([this](auto& owner, auto done) {
            serverUtil.serverConnect(
                owner, [done] { done("loaded"); }, [done] { done("alertUpdate"); });
        });
    }

    VersionCheck checkVersion()
    {
        return resultOf<VersionCheck>(
            [this](auto& owner, auto done) { serverUtil.getAppVersion(owner, done); });
    }

    UploadResult backUp()
    {
        writeBytes(documents.filePath("1.0_ABCDE12345.zip"), "archive");
        return resultOf<UploadResult>(
            [this](auto& owner, auto done) { serverUtil.doBackUp(owner, "1.0_ABCDE12345", done); });
    }

    /// The bytes of this device's master file after a change to a copy of it.
    QByteArray masterAfter(const QString& sql)
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath("copy");
        QFile::copy(documents.filePath(masterFileName), path);
        Connection copy;
        copy.open(path);
        copy.change("change", sql);
        return bytesOf(path);
    }

    void publish(const QByteArray& archive)
    {
        // 1.0.9 shares its first two numbers with the app's 1.0.4, so this offers data 2 and not a
        // new app.
        server.announce("appVersion=1.0.9\ndbVersion=2\n");
        server.put(LocalServer::updateFolder + downloadZipFileName(Platform::ios), archive);
    }
};

TEST_F(ServerUtilTest, NewerMasterDataAreFetchedOnceAndRuleFromTheNextStart)
{
    const QStringList ownFiles = namesIn(documents.path());
    publish(archiveOf({{"server_class0.sqlite", masterAfter("UPDATE updateConfMaster SET version = 2")}}));
    EXPECT_EQ(connect(), "loaded");
    EXPECT_TRUE(state.updateFlg && state.replaceFlg);

    startUp();
    EXPECT_EQ(state.version, 2);
    EXPECT_EQ(connect(), "loaded");
    EXPECT_EQ(namesIn(documents.path()), ownFiles);
}

TEST_F(ServerUtilTest, ABadMasterArchiveChangesNothing)
{
    const QByteArray master = masterAfter("UPDATE updateConfMaster SET version = 2");
    const ArchiveEntry good{"server_class0.sqlite", master};
    // Some cases put a good entry before the bad one: a single bad entry must spoil the whole
    // archive. The halved bytes are a database cut off midway.
    const std::pair<const char*, QByteArray> cases[] = {
        {"no archive", "<html>"},
        {"no entry", archiveOf({})},
        {"a child's file", archiveOf({good, {"custom_1.sqlite", master}})},
        {"no such grade", archiveOf({{"server_class7.sqlite", master}})},
        {"no database", archiveOf({good, {"server_class1.sqlite", "text"}})},
        {"damaged", archiveOf({{good.name, master.left(master.size() / 2)}})},
        {"a table missing", archiveOf({{good.name, masterAfter("DROP TABLE testMaster_3")}})},
        {"no configuration", archiveOf({{good.name, masterAfter("DELETE FROM updateConfMaster")}})},
    };
    const QStringList ownFiles = namesIn(documents.path());
    const QByteArray records = bytesOf(documents.filePath("custom_1.sqlite"));
    const auto expectNoChange = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(connect(), "loaded");
        db.loadUpdateConf();
        EXPECT_FALSE(state.updateFlg || state.replaceFlg);
        EXPECT_EQ(namesIn(documents.path()), ownFiles);
        EXPECT_TRUE(bytesOf(documents.filePath("custom_1.sqlite")) == records);
    };
    // Only the version file is there yet, so the download itself fails. This must run before
    // publish() puts an archive in place.
    server.announce("dbVersion=2");
    expectNoChange("not on the server");
    for (const auto& [what, archive] : cases) {
        publish(archive);
        expectNoChange(what);
    }
}

TEST_F(ServerUtilTest, TheCheckBeforeABackupComparesWholeVersions)
{
    // Here the third number counts too: 1.0.10 is above the app's 1.0.4. Two parts are enough, so
    // 1.0 passes and 1.1 doesn't, and a word in place of a version counts as newer.
    const std::pair<const char*, VersionCheck> cases[] = {
        {"appVersion=1.0.4\r\n", VersionCheck::ok},    {"appVersion=0.9.9", VersionCheck::ok},
        {"appVersion=1.0", VersionCheck::ok},          {"appVersion=1.1", VersionCheck::appIsOlder},
        {"appVersion=next", VersionCheck::appIsOlder}, {"appVersion=1.0.10", VersionCheck::appIsOlder},
    };
    for (const auto& [text, result] : cases) {
        server.announce(text);
        EXPECT_EQ(checkVersion(), result) << text;
    }
    // The failures come last, since neither the wrong password nor the stopped server is undone.
    // Even then connect() ends in "loaded".
    state.loginPass = "wrong";
    EXPECT_EQ(checkVersion(), VersionCheck::httpError);
    server.stop();
    EXPECT_EQ(checkVersion(), VersionCheck::networkError);
    EXPECT_EQ(connect(), "loaded");
}

TEST_F(ServerUtilTest, AnUploadSucceedsOnceForACode)
{
    EXPECT_EQ(backUp(), UploadResult::success);
    EXPECT_EQ(bytesOf(server.path("upload/newTorvela/1.0_ABCDE12345.zip")), "archive");
    EXPECT_EQ(backUp(), UploadResult::again);
}

TEST_F(ServerUtilTest, SpeaksTheAgreedFormsToAnyServer)
{
    ScriptedServer other(server);
    // Assigning the whole struct resets the fields not named here. With no password, Basic
    // authorization encodes é and a colon: the UTF-8 bytes C3 A9 3A become w6k6.
    state = {.version = 1, .urlName = other.url(), .filePass = "/folder", .loginId = "é"};
    // Used up in order. The first connect() takes two, as data 2 is above 1 and the archive is
    // asked for; the second takes the 404, whose body would otherwise offer app 9.0.0. Neither
    // upload reply counts as success, not even the 200 without text.
    other.replies = {ScriptedServer::reply(200, "dbVersion=2"), ScriptedServer::reply(500),
                     ScriptedServer::reply(404, "appVersion=9.0.0"), ScriptedServer::reply(200),
                     ScriptedServer::reply(412, "something else")};
    EXPECT_EQ(connect(), "loaded");
    EXPECT_EQ(connect(), "loaded") << "an error page is no version file";
    EXPECT_EQ(backUp(), UploadResult::error);
    EXPECT_EQ(backUp(), UploadResult::error);

    // The line breaks around a header make it match a whole line. The length follows from the
    // body: 7 for "archive", 0 for an empty one.
    const auto form = [](const std::string& line, const std::string& type, const std::string& body) {
        return AllOf(StartsWith(line + " HTTP/1.1\r\n"), HasSubstr("\nAuthorization: Basic w6k6\r"),
                     HasSubstr("\nContent-Type: " + type + "\r"), EndsWith("\r\n\r\n" + body),
                     HasSubstr("\nContent-Length: " + std::to_string(body.size()) + "\r"));
    };
    EXPECT_THAT(other.requests,
                ElementsAre(form("POST /folder/VersionFile_iOS.txt", "text/plain", ""),
                            form("POST /folder/server_class0_iOS.zip", "application/zip", ""), _,
                            AllOf(form("PUT /upload/upload.php", "application/zip", "archive"),
                                  HasSubstr("\nfilename: 1.0_ABCDE12345.zip\r"),
                                  HasSubstr("\nappname: newTorvela\r")),
                            _));
}

} // namespace
