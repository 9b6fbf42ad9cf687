// A real process is killed, or finds the disk full, in the midst of its writes. Each change is first made
// once undisturbed, which shows its steps and its result; the faults are then spread over those steps.

#include "faults/drivenProcess.h"
#include "faults/faultFixture.h"
#include "rules/progress.h"
#include "start/recordKeeper.h"
#include "support/localServer.h"

#include <random>

namespace torvela {
namespace {

using namespace testing;

enum class Change { firstStart, answer, deletion, masterDownload, masterSwap, backUp, restore };

std::string nameOf(const TestParamInfo<Change>& info)
{
    // Indexed by the enumerator's value, so the names must stand in the order of Change.
    return std::array{"firstStart", "answer", "deletion", "masterDownload", "masterSwap", "backUp", "restore"}
        .at(int(info.param));
}

/// Steps, counted from 1. A row of like steps counts as one place, so that a lone rename is hit as often as a
/// long copy.
std::vector<int> spreadOver(const QStringList& steps, int count, int seed)
{
    // Where each row of like steps begins. Three writes, a rename and a write give 1, 4 and 5, and
    // the end mark added below is 6.
    std::vector<int> starts;
    for (int i = 0; i < steps.size(); ++i)
        if (i == 0 || steps[i] != steps[i - 1])
            starts.push_back(i + 1);
    const int places = std::ssize(starts);
    // Added after the places are counted: it is no place itself, but gives the last one its end.
    starts.push_back(steps.size() + 1);

    std::mt19937 random(seed);
    std::vector<int> chosen;
    for (int i = 0; i < count; ++i) {
        // Each pick has its own stretch of the places. With 3 places and 4 picks, the second gives
        // (3 + 0..2) / 4, which is place 0 or 1. The largest value, (count * places - 1) / count,
        // stays below `places`. There must be at least one step, or the remainder would divide by
        // zero; SetUp asserts that.
        const int place = (i * places + random() % places) / count;
        chosen.push_back(starts[place] + random() % (starts[place + 1] - starts[place]));
    }
    return chosen;
}

// SetUp raises the children, keeps the bytes of their files and lets another process make the
// change undisturbed, which yields `steps`, `before` and `after`. Each test then calls attempt,
// which lays those same bytes down again and runs the process with a fault, and expectRecovery,
// which starts the app in this process on whatever is left.
struct Interruption : FaultFixture, WithParamInterface<Change> {
    const Change change = GetParam();
    const bool isMasterUpdate = change == Change::masterDownload || change == Change::masterSwap;
    LocalServer server;
    std::map<QString, QByteArray> filesAtFirst;
    QStringList before;
    QStringList after;
    // Steps that the process takes before the deciding tap; 0 where the start itself makes the
    // change. The rehearsal finds it, and later attempts add it to the step at which the fault
    // strikes.
    int stepsOnTheWay = 0;
    QStringList steps; ///< of the change itself
    QString successMessage;
    QString subjectOfNextLesson;

    void SetUp() override
    {
        config = server.config();
        launch();
        raiseChild(6, 1, 2, 3);
        raiseChild(1, 2, 3, 5);
        // Raised last, because the next lesson is asked of the child who is current, and the next
        // start opens the grade raised last.
        raiseChild(1, 1, 1, 14); // the next answer completes a streak and wins a room
        subjectOfNextLesson = QString::number(offerNextLesson(records()).lesson->kyokaId);
        before = allRows();
        prepare();
        // The app is closed before its files are read, so that the bytes are those of a finished
        // run.
        device.reset();
        for (const QString& name : namesIn(documents()))
            filesAtFirst[name] = read(name);

        const auto rehearsal = attempt({}, 0);
        ASSERT_TRUE(rehearsal->endedWell()) << rehearsal->errorOutput().toStdString();
        ASSERT_THAT(rehearsal->refused(), IsEmpty());
        // Drops the steps before the tap, so the faults fall within the change and not on the way
        // to it.
        steps = rehearsal->steps().sliced(stepsOnTheWay);
        successMessage = rehearsal->alertMessage();
        launch();
        after = allRows();
        // A backup notes its work in allUserBackUp, which allRows leaves out, so its rows must
        // come out equal; any other change has to show.
        ASSERT_EQ(before == after, change == Change::backUp);
        ASSERT_THAT(steps, Not(IsEmpty()));
    }

    void prepare()
    {
        if (change == Change::restore)
            server.put("upload/newTorvela/1.0_ABCDE12345.zip", archiveOf(otherDevicesFiles()));
        if (isMasterUpdate) {
            // The new title is what tells `after` from `before`, since allRows passes over
            // updateConfMaster and its version.
            const QByteArray master =
                changedCopy(masterFileName,
                            "UPDATE updateConfMaster SET version = 2; UPDATE testMaster_1 SET title = 'new'");
            server.announce("dbVersion=2\n");
            server.put(LocalServer::updateFolder + downloadZipFileName(Platform::pc),
                       archiveOf({{"server_class0.sqlite", master}}));
        }
        // This start fetches the update, so that the driven process begins with the new masters
        // already there to be swapped in.
        if (change == Change::masterSwap)
            launch();
        // Leaves filesAtFirst empty, so each attempt starts without any files.
        if (change == Change::firstStart)
            QDir(documents()).removeRecursively();
    }

    static void openBackUpScreen(DrivenProcess& app)
    {
        app.press({"com_triangule.png", "userSelect_backUpBtn.png"});
        app.press({journey::gateProduct(app.alertMessage()), "OK"});
    }

    /// Goes up to the tap that makes the change, and gives it. Nothing where the start itself makes it.
    std::optional<QString> approach(DrivenProcess& app) const
    {
        switch (change) {
        case Change::answer:
            app.press({"こども1", "top_startBtn.png", "top_start_goStartBtn2.png",
                       "start_" + subjectOfNextLesson + ".png", "study_" + subjectOfNextLesson + ".png",
                       "これできろく"});
            return "test_choices1.png";
        case Change::deletion: app.press({"com_dustBox.png#1"}); return "けす";
        case Change::backUp: openBackUpScreen(app); return "復元コード作成";
        case Change::restore:
            openBackUpScreen(app);
            app.press({"入力"});
            app.send("type ABCDE12345");
            app.press({"OK", "復元コードで復元"});
            return "はい";
        default: return std::nullopt;
        }
    }

    std::unique_ptr<DrivenProcess> attempt(const QString& trip, int step)
    {
        // The app in this process must let go of the files before they are removed and laid down
        // anew.
        device.reset();
        QDir(documents()).removeRecursively();
        for (const auto& [name, bytes] : filesAtFirst)
            writeBytes(path(name), bytes);
        auto app =
            std::make_unique<DrivenProcess>(documents(), server.settingsFile(), trip, stepsOnTheWay + step);
        if (const auto tap = approach(*app)) {
            // Read before the last tap, which sets off the change.
            stepsOnTheWay = app->steps().size();
            app->press({*tap});
        }
        app->finish();
        return app;
    }

    /// Gives whether the change has been made.
    bool expectRecovery()
    {
        launch();
        EXPECT_EQ(device->alert(), nullptr);
        const QStringList rows = allRows();
        EXPECT_TRUE(rows == before || rows == after) << "the change is there in part";

        const AllUserBackUp& state = records().cDB2.allUserBackUp;
        EXPECT_FALSE(state.backUpFlg || state.restoreFlg);
        // A code may be on record only once its archive has reached the server, even if the backup
        // was cut short right after.
        EXPECT_TRUE(state.restoreCode.isEmpty() ||
                    QFile::exists(server.path("upload/newTorvela/" + state.restoreCode + ".zip")))
            << "the code of a backup that the server lacks";
        int children = 0;
        // The first name is the file shared by all grades. The children counted over the grade
        // files must match the number kept in that one.
        for (const QString& file : userFiles().sliced(1))
            children += sql(file, "SELECT count(*) FROM userBasic WHERE charaId > 0").toInt();
        EXPECT_EQ(state.activeUser, children);

        // An interrupted update may need one start to fetch it and another to swap it in, so the
        // second start has to end at `after`.
        if (isMasterUpdate && rows != after) {
            launch();
            EXPECT_TRUE(allRows() == after) << "the update is not taken up again";
        }
        EXPECT_THAT(strayFiles(), IsEmpty());
        return rows == after;
    }

    std::string describe(int step) const
    {
        return QString("step %1 of %2, %3").arg(step).arg(steps.size()).arg(steps[step - 1]).toStdString();
    }
};

TEST_P(Interruption, AKillLeavesTheChangeWholeOrNotAtAll)
{
    const std::vector<int> chosen = spreadOver(steps, shortOrLong(6, 72), 1);
    int kills = 0;
    int made = 0;
    for (const int step : chosen) {
        SCOPED_TRACE(describe(step));
        const auto app = attempt("TRIPWIRE_KILL_AT", step);
        // A download comes in as many pieces as it likes, so a late step may never be reached.
        EXPECT_TRUE(app->wasKilled() || app->endedWell()) << app->errorOutput().toStdString();
        kills += app->wasKilled();
        made += expectRecovery();
    }
    // A fault that never strikes proves nothing, so more than half must: of 6 attempts at least 4
    // have to end in a kill.
    EXPECT_GT(kills, chosen.size() / 2);
    RecordProperty("steps", steps.size());
    RecordProperty("killsInsideTheWrites", kills);
    RecordProperty("foundMade", made);
}

TEST_P(Interruption, AFullDiskLosesNothingAndIsNeverCalledASuccess)
{
    for (const int step : spreadOver(steps, shortOrLong(4, 20), 2)) {
        SCOPED_TRACE(describe(step));
        const auto app = attempt("TRIPWIRE_FULL_FROM", step);
        // Comes before the look at how the process ended, so the records are checked even where
        // the first start gave up.
        const bool made = expectRecovery();
        if (change == Change::firstStart && app->errorOutput().endsWith("database or disk is full\n"))
            continue; // without room for its files the app says so and doesn't start
        ASSERT_TRUE(app->endedWell()) << app->errorOutput().toStdString();
        EXPECT_TRUE(app->isAtRest());
        EXPECT_THAT(app->refused(), IsEmpty());

        // The alert on the records that could not be saved comes first, and the change's own after it.
        const bool toldOfTheDisk = app->alertMessage() == unsavedRecordsAlert(WriteFault::noRoom).message;
        const bool toldOfSuccess = app->alertMessage() == successMessage;
        // Any alert other than these two has to be one that reports a failure.
        if (!toldOfSuccess && !toldOfTheDisk) {
            EXPECT_THAT(app->alertMessage().toStdString(), HasSubstr("に失敗しました。"));
        }
        // If the alert about the disk is up, it hides the restore's own, and nothing can be said
        // of that. Otherwise success must be told exactly when the records have changed.
        if (change == Change::restore && !toldOfTheDisk) {
            EXPECT_EQ(toldOfSuccess, made);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Of, Interruption,
                         Values(Change::firstStart, Change::answer, Change::deletion, Change::masterDownload,
                                Change::masterSwap, Change::backUp, Change::restore),
                         nameOf);

} // namespace
} // namespace torvela
