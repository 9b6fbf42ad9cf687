/*
 * Drives the backup screen from the user's side against a local server and compares the record
 * files before and after. A backup packs the files into one archive, uploads it under a fresh code
 * and shows the code, and a restore downloads the archive by its code, checks it and replaces the
 * records. Failures come from scripted replies, altered archives, a refusing disk or a restart in
 * the middle. After almost every path the same check asks that no flag, no extra file and no busy
 * state is left. Launching again on the same folder stands for the next start of the app.
 */
#include "rules/names.h"
#include "rules/restoreCode.h"
#include "start/recordKeeper.h"
#include "support/appFixture.h"
#include "support/faultyDisk.h"
#include "support/scriptedServer.h"
#include "support/waiting.h"

namespace torvela {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto someCode = "ABCDE12345";
constexpr auto someArchive = "upload/newTorvela/1.0_ABCDE12345.zip";
constexpr auto earlierApps = "Torvela１〜６からの復元はこちら";

class BackUpScreen : public AppFixture {
protected:
    BackUpScreen() { config = server.config(); }

    /// Launches, fills that many slots of every grade without the screens, and goes to the backup screen.
    void arriveWith(int childrenAGrade)
    {
        launch();
        Database& db = records();
        for (int gakunenn = 1; gakunenn <= gradeCount; ++gakunenn)
            for (int slot = 1; slot <= childrenAGrade; ++slot) {
                db.enterGrade(gakunenn);
                db.chooseUser(slot);
                namePet(db, gakunenn, QString("ペット%1の%2").arg(gakunenn).arg(slot));
                answerLesson(db, db.mDB.testMaster.at(slot), 1, 1000 * gakunenn, QDate(2027, gakunenn, slot));
            }
        journey::openBackUp(*device);
    }

    /// The message of the alert that is up, which is then dismissed.
    std::string takeAlert()
    {
        settle();
        // A missing alert gives a text that matches no expected message, so the test fails with a
        // readable line instead of a crash.
        const QString message = device->alert() ? device->alert()->message : "no alert";
        device->back();
        settle();
        return message.toStdString();
    }

    /// The most strokes that one row of pixels crosses in what the node shows.
    int mostStrokesAcross(const QString& shown)
    {
        Node& node = device->find(shown);
        const QImage shot = device->engine().stage.snapshot();
        const double density = device->engine().stage.density();
        // The box is turned from scene units into pixels and cut to the picture, because reading a
        // pixel outside it is not valid.
        const QRect area = QTransform::fromScale(density, density)
                               .mapRect(node.mapRectToScene(node.box().rect()))
                               .toAlignedRect() &
                           shot.rect();
        int most = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            int strokes = 0;
            bool inInk = false;
            for (int x = area.left(); x <= area.right(); ++x) {
                const bool ink = qGray(shot.pixel(x, y)) < 128;
                // A stroke counts where ink begins, so a wide stroke is still one.
                strokes += ink && !inInk;
                inInk = ink;
            }
            most = std::max(most, strokes);
        }
        return most;
    }

    // The typed code stays on the screen afterwards, and a test can repeat the restore by pressing
    // the button alone.
    void restore(const QString& code)
    {
        press("入力");
        device->type(code);
        press("OK", "復元コードで復元", "はい");
    }

    static QByteArray run(const QString& program, const QStringList& arguments, const QString& folder)
    {
        QProcess process;
        process.setWorkingDirectory(folder);
        process.start(program, arguments);
        // A tool that cannot start, hangs or reports an error fails the test here, so that its
        // empty output is not taken for a result.
        EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << program.toStdString();
        return process.readAllStandardOutput();
    }

    QByteArrayList childrensRecords()
    {
        QByteArrayList dumps;
        // The first name is the file shared by all grades. It is left out because a backup or
        // restore changes it, while the six grade files must match as SQL text.
        for (const QString& name : userFileNames().mid(1))
            dumps.append(run("sqlite3", {name, ".dump"}, documents()));
        return dumps;
    }

    // The entries keep the order of the file names, which a valid archive must have.
    std::vector<ArchiveEntry> ownFiles()
    {
        std::vector<ArchiveEntry> entries;
        for (const QString& name : userFileNames())
            entries.push_back({name.toUtf8(), read(name)});
        return entries;
    }

    void expectNothingUnderWay()
    {
        EXPECT_EQ(sql(allCustomFileName,
                      "SELECT backUpFlg, restoreFlg, inputRestoreCode, doRestoreDate FROM allUserBackUp"),
                  "false|false||");
        // Eight files are the seven record files and the master, so an archive or a temporary file
        // left behind would make nine.
        EXPECT_THAT(namesIn(documents()), SizeIs(8));
        EXPECT_FALSE(device->busy());
    }

    LocalServer server;
};

TEST_F(BackUpScreen, EighteenChildrenGoThroughTheServerIntoAnotherFolderRowForRow)
{
    arriveWith(slotCount);
    press("復元コード作成");
    EXPECT_EQ(takeAlert(), "バックアップに成功しました。");
    expectNothingUnderWay();
    // The first four characters are the version prefix, as in 1.0_, and the screen shows the code
    // without it.
    const QString code = records().cDB2.allUserBackUp.restoreCode.mid(4);
    EXPECT_TRUE(shows(code + "\n(2027/4/5作成)"));
    EXPECT_EQ(run("unzip", {"-Z1", "1.0_" + code + ".zip"}, server.path("upload/newTorvela")),
              userFileNames().join('\n').toUtf8() + '\n');
    const QByteArrayList before = childrensRecords();

    // The app ends before its folder is removed, and the next launch begins with no records, so
    // what is found later can only have come from the server.
    device.reset();
    QDir(documents()).removeRecursively();
    arriveWith(0);
    press("復元コード作成");
    EXPECT_THAT(takeAlert(), HasSubstr("バックアップすべきデータがありません"));
    restore(code);
    EXPECT_EQ(takeAlert(), "バックアップからの復元が完了しました！");
    expectNothingUnderWay();
    EXPECT_EQ(childrensRecords(), before);
    // The count of children is worked out from the restored files, 6 grades of 3. The code used
    // for restoring does not become this device's own code.
    EXPECT_EQ(sql(allCustomFileName, "SELECT activeUser, restoreCode FROM allUserBackUp"), "18|");
    press("6年");
    EXPECT_TRUE(shows("ペット6の3"));
}

TEST_F(BackUpScreen, AMasterStaysOnlyUnderAVersionThatReadsAndIsNotOlderSoThatEveryBackupGetsACode)
{
    // The app is 1.0.4, so 1.0.3 is older and replaced, while 1.1.0 is newer and stays. The others
    // do not have three numeric parts.
    const std::pair<QString, bool> cases[] = {{"", false},     {"1.0", false},   {"1.1", false},
                                              {"next", false}, {"1.0.3", false}, {"1.0.4", true},
                                              {"1.1.0", true}};
    arriveWith(1);
    for (const auto& [stored, kept] : cases) {
        sql(masterFileName, "UPDATE updateConfMaster SET version = 7, appVersion = '" + stored + "'");
        // The second start shows that the outcome of the first one is stable.
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(stored.toStdString() + ", start " + std::to_string(start));
            arriveWith(0);
            EXPECT_EQ(sql(masterFileName, "SELECT version, appVersion FROM updateConfMaster"),
                      kept ? "7|" + stored : "1|1.0.4");
            press("復元コード作成");
            EXPECT_EQ(takeAlert(), "バックアップに成功しました。");
            // The code takes the first two parts of the master's version, so 1.1.0 gives 1.1_. A
            // version that does not read could give no such prefix.
            const QString prefix = kept ? stored.section('.', 0, 1) + '_' : "1.0_";
            EXPECT_TRUE(records().cDB2.allUserBackUp.restoreCode.startsWith(prefix));
        }
    }
}

TEST_F(BackUpScreen, ARestoreThatFailsLeavesEveryRecordAsItWas)
{
    arriveWith(0);
    // The archives are built from records without children. If one of them were put in place even
    // partly, the children added afterwards would be missing from the dumps.
    const std::vector<ArchiveEntry> empty = ownFiles();
    write("other", "");
    sql("other", "CREATE TABLE userBasic (id, somethingElse)");
    const QByteArray otherColumns = read("other");
    // The helper file must go again, or the count of files in the folder would be wrong.
    QFile::remove(path("other"));
    arriveWith(1);
    const QByteArrayList before = childrensRecords();

    const auto with = [&empty](size_t index, const ArchiveEntry& entry) {
        std::vector<ArchiveEntry> entries = empty;
        // Index 7 lies past the seven entries, so the list grows and the archive gets one file too
        // many. Smaller indexes replace an entry.
        entries.resize(std::max(entries.size(), index + 1));
        entries[index] = entry;
        return archiveOf(entries);
    };
    const QByteArray grade = empty.back().bytes;
    // Bytes that do not open as an archive ask for another try later. An archive that opens but
    // has a missing, reordered, extra, misnamed, linked, empty, cut or differently built file is
    // called invalid.
    const std::vector<std::pair<QByteArray, const char*>> cases{
        {"no archive", "時間を置いて"},
        {archiveOf(empty).chopped(100), "時間を置いて"},
        {archiveOf({empty.begin(), empty.end() - 1}), "不正があり"},
        {archiveOf({empty.rbegin(), empty.rend()}), "不正があり"},
        {with(7, {"master.sqlite", grade}), "不正があり"},
        {with(6, {"../custom_6.sqlite", grade}), "不正があり"},
        {with(6, {"custom_6.sqlite", "/etc/passwd", S_IFLNK}), "不正があり"},
        {with(6, {"custom_6.sqlite", ""}), "不正があり"},
        {with(6, {"custom_6.sqlite", grade.left(grade.size() / 2)}), "不正があり"},
        {with(6, {"custom_6.sqlite", otherColumns}), "不正があり"},
    };
    // Nothing has been uploaded yet, and a code that the server does not know counts as expired.
    restore(someCode);
    EXPECT_THAT(takeAlert(), HasSubstr("期限切れです。"));
    for (int row = 0; const auto& [archive, message] : cases) {
        SCOPED_TRACE(row++);
        server.put(someArchive, archive);
        press("復元コードで復元", "はい");
        EXPECT_THAT(takeAlert(), HasSubstr(message));
        expectNothingUnderWay();
    }
    EXPECT_EQ(childrensRecords(), before);
}

TEST_F(BackUpScreen, AnEarlierAppsArchiveMadeByZipRestoresOneGrade)
{
    arriveWith(1);
    // Archives of the earlier apps lie in a folder for each app, so the code alone is not enough
    // and the app has to be chosen as well.
    const QString folder = server.path("upload/torvela/3");
    writeBytes(folder + "/custom.sqlite", read("custom_5.sqlite"));
    run("sqlite3",
        {"custom.sqlite",
         "CREATE TABLE userBackUp (id); DROP TABLE userMovie_1; UPDATE userBasic SET charaId = 2"},
        folder);
    run("zip", {"3.0_ABCDE12345.zip", "custom.sqlite"}, folder);
    QByteArrayList others = childrensRecords();

    press(earlierApps);
    device->type(someCode);
    press("復元する");
    EXPECT_TRUE(shows("復元するアプリを選んで下さい"));
    // Under the fourth app the server has no such archive. The code stays typed, and the right app
    // then finds it.
    press("backup_icon4.png", "復元する", "はい");
    EXPECT_THAT(takeAlert(), HasSubstr("旧アプリが最新バージョンではない場合"));
    press("backup_icon3.png", "復元する", "はい");
    EXPECT_THAT(takeAlert(), HasSubstr("完了しました"));

    EXPECT_EQ(device->scene(), "gakunennSelect");
    expectNothingUnderWay();
    // The update gave all three children of the file a pet, so grade 3 counts 3 and the other five
    // grades 1 each.
    EXPECT_EQ(sql(allCustomFileName, "SELECT activeUser FROM allUserBackUp"), "8");
    EXPECT_EQ(sql("custom_3.sqlite",
                  "SELECT name FROM sqlite_master WHERE name IN ('userBackUp', 'userMovie_1');"
                  "SELECT charaName FROM userBasic WHERE id = 1"),
              "userMovie_1;ペット5の1");
    // The dump of grade 3 is replaced by the new one, so the comparison covers the five grades
    // that must not change.
    others[2] = childrensRecords()[2];
    EXPECT_EQ(childrensRecords(), others);
}

TEST_F(BackUpScreen, TheThirdTakenCodeOfAVisitEndsInFailure)
{
    arriveWith(1);
    ScriptedServer odd(server);
    records().mDB.updateConfMaster.urlName = odd.url();
    const QByteArray version = ScriptedServer::reply(200, "appVersion=1.0.4\r\n");
    const QByteArray taken = ScriptedServer::reply(412, "same name file still exist");
    // The first backup meets two taken codes and succeeds with its third. The second asks for the
    // version again and meets one more, which is the third of the visit, and gives up without
    // another draw. That makes six requests.
    odd.replies = {version, taken, taken, ScriptedServer::reply(201), version, taken};

    press("復元コード作成");
    EXPECT_THAT(takeAlert(), HasSubstr("成功しました"));
    press("復元コード作成");
    EXPECT_THAT(takeAlert(), HasSubstr("バックアップに失敗しました"));
    EXPECT_THAT(odd.requests, SizeIs(6));
    // The failed attempt also takes away the code of the backup that had succeeded.
    EXPECT_TRUE(shows("未作成"));
    expectNothingUnderWay();
}

TEST_F(BackUpScreen, TheZerosOfACodeAreSlashedWhereverItIsTypedOrShown)
{
    // A row through the middle of a slashed zero crosses its two sides and the slash; of an O, only the
    // sides.
    const QString zeros = "0000000000";
    arriveWith(0);
    press("入力");
    device->type(zeros);
    // Ten zeros with three strokes each make 30, and plain ones would make 20.
    EXPECT_EQ(mostStrokesAcross(zeros), 30);
    press("OK");
    EXPECT_EQ(mostStrokesAcross(zeros), 30);
    press(earlierApps);
    device->type(zeros);
    EXPECT_EQ(mostStrokesAcross(zeros), 30);
}

TEST_F(BackUpScreen, ABackupIsMarkedFromItsStartSoThatAKillLeavesNoCodeThatWasNeverUploaded)
{
    arriveWith(1);
    ScriptedServer silent(server);
    // The version request is answered and the upload is not, so the backup hangs halfway.
    silent.replies = {ScriptedServer::reply(200)};
    records().mDB.updateConfMaster.urlName = silent.url();
    device->tap("復元コード作成");
    device->engine().clock.advance(200);
    // The second request is the upload. Once it has arrived, the archive is in the folder as the
    // ninth file and the code is already chosen.
    waitUntil([&silent] { return silent.requests.size() == 2; });
    ASSERT_THAT(namesIn(documents()), SizeIs(9));

    // This start finds the mark of the unfinished backup, removes the archive and forgets the
    // code.
    arriveWith(0);
    EXPECT_TRUE(shows("未作成"));
    expectNothingUnderWay();
}

TEST_F(BackUpScreen, NothingIsBackedUpWhileTheDiskRefusesRecords)
{
    // The disk is put in place before the launch, so that the app's writes go through it from the
    // start.
    FaultyDisk& disk = FaultyDisk::install();
    arriveWith(1);
    disk.refuse(Refusal::readOnly, documents() + '/');
    press("復元コード作成");
    // The refusal is told after the event in which it came, and so after the backup's end.
    EXPECT_EQ(takeAlert(), "バックアップに失敗しました。時間を置いてからお試しください");
    EXPECT_EQ(takeAlert(), unsavedRecordsAlert(WriteFault::readOnly).message.toStdString());
    // Records that could not be saved must not reach the server as a backup.
    EXPECT_THAT(namesIn(server.path("upload/newTorvela")), IsEmpty());

    disk.heal();
    press("復元コード作成");
    EXPECT_EQ(takeAlert(), "バックアップに成功しました。");
    expectNothingUnderWay();
}

TEST_F(BackUpScreen, NamesFromTheServerGoIntoNoPathAndAnOlderAppIsSentToUpdate)
{
    arriveWith(1);
    server.put(someArchive, archiveOf(ownFiles()));
    // The altered name leads back to the very folder that holds the archive. If it went into the
    // path, the restore would succeed, so the failure shows that it is refused.
    records().cDB2.allUserBackUp.appName = "torvela/../newTorvela";
    restore(someCode);
    EXPECT_EQ(takeAlert(), "復元に失敗しました。時間を置いてからお試しください");

    // The version becomes part of the archive's name, and with a slash in it the file would land
    // outside the folder.
    records().mDB.updateConfMaster.appVersion = "/tmp/1.0.4";
    press("復元コード作成");
    EXPECT_THAT(takeAlert(), HasSubstr("バックアップに失敗しました"));

    // As numbers 1.0.10 is newer than 1.0.4, though as text it would come first.
    server.announce("appVersion=1.0.10");
    press("復元コードで復元", "はい");
    EXPECT_THAT(takeAlert(), HasSubstr("アプリを最新に"));
    server.stop();
    press("復元コード作成");
    EXPECT_THAT(takeAlert(), HasSubstr("ネットワーク環境"));
    expectNothingUnderWay();
}

TEST_F(BackUpScreen, ASuspendLetsNobodyLeaveInTheMidstOfARestore)
{
    options.system.platform = Platform::android;
    arriveWith(1);
    records().reminder().active = true;
    server.put(someArchive, archiveOf(ownFiles()));
    press("入力");
    device->type(someCode);
    press("OK", "復元コードで復元");
    device->tap("はい");
    device->suspend();
    device->resume();
    // Without both conditions the rest would prove nothing, since the restore might already be
    // over.
    ASSERT_TRUE(device->lockOpen() && device->busy());
    // Earlier sounds are taken away first, so a sound found afterwards would mean that the back
    // key or the button had been accepted during the restore.
    device->takeSounds();
    device->back();
    device->tap("復元コード作成");
    EXPECT_THAT(device->takeSounds(), IsEmpty());
    EXPECT_THAT(takeAlert(), HasSubstr("完了しました"));
}

TEST(RestoreCode, IsCheckedInOrderAndNeverConverted)
{
    const QString characters = "半角英数（大文字）で入力して下さい";
    // An empty code is told first, then wrong characters, then the length. The full-width Ａ is not
    // turned into a plain A, and that code is also too short, yet the characters are named.
    const std::vector<std::pair<QString, QString>> cases{{"", "復元コードが未入力です"},
                                                         {"abcde12345", characters},
                                                         {"ABCDE 2345", characters},
                                                         {"ＡBC", characters},
                                                         {"ABCDE123456", "10文字で入力して下さい"},
                                                         {drawCode(), ""}};
    for (const auto& [typed, fault] : cases)
        EXPECT_EQ(codeFault(typed).value_or(""), fault);
    EXPECT_EQ(codeFault("abc", false), characters);
    // The missing choice of an app comes after the characters but before the length, for ABC is
    // too short as well.
    EXPECT_EQ(codeFault("ABC", false), "復元するアプリを選んで下さい");
}

} // namespace
} // namespace torvela
