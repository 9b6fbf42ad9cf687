// Random events on every platform, with the real server.

#include "faults/faultFixture.h"
#include "faults/randomChild.h"
#include "support/localServer.h"

namespace torvela {
namespace {

using namespace testing;

// SetUp raises three children and keeps the bytes of their files. The first test lays these down
// before each of its four leads, which bring the app to a place that the child then plays on from;
// the second spoils the files before the child starts.
struct RandomEvents : FaultFixture, WithParamInterface<int> {
    const int seed = GetParam();
    // The remainder by 3 picks the platform and the quotient the grade: seeds 0, 1 and 2 run grade
    // 1 on the three platforms, and seed 3 begins grade 2.
    const int gakunenn = seed / 3 % gradeCount + 1;
    LocalServer server;
    std::vector<ArchiveEntry> filesAtFirst;
    // The restore code stands twice among the seven words, so it is typed twice as often as any
    // other. The rest try emptiness, quotes, joined emoji and great length.
    RandomChild child{
        seed,
        {"ABCDE12345", "ABCDE12345", "ぽち", "", "%1'\";--", "👩‍👩‍👧", QString(300, u'あ')}};

    /// A grade with an egg, a beginner, and a child who is one lesson from the end.
    void SetUp() override
    {
        options.system.platform = std::array{Platform::pc, Platform::ios, Platform::android}.at(seed % 3);
        options.screen.density = 1;
        config = server.config();
        launch();
        raiseChild(gakunenn, 1, seed % petCount + 1, 0);
        raiseChild(gakunenn, 2, (seed + 1) % petCount + 1, 14);
        raiseChild(gakunenn, 3, (seed + 2) % petCount + 1, std::ssize(records().mDB.testMaster) - 1);
        for (const QString& name : userFiles())
            filesAtFirst.push_back({name.toUtf8(), read(name)});
        // The archive holds the same bytes as the files at first, so a restore leads back to the
        // state in which the play began.
        server.put("upload/newTorvela/1.0_ABCDE12345.zip", archiveOf(filesAtFirst));
    }

    // The ways to the places that chance alone seldom finds.

    void leadToLastResult()
    {
        press("こども3");
        journey::reachResult(*device, Answer::wrong);
    }

    void leadToJanken()
    {
        press("こども2");
        journey::reachResult(*device, Answer::right);
        press("result_finish.png");
        while (!device->overlay())
            press(device->texts().last());
    }

    void leadToDrillsEnd()
    {
        press("こども3", "top_selectBtn.png", "top_select_drillBtn.png");
        DrillEntry drill = drillEntries(records()).front();
        // Taken from a copy, so the run stops one item short and leaves the end of the drill to
        // the child.
        drill.detail.detail.pop_back();
        journey::runDrill(*device, drill);
    }

    void leadToRestore()
    {
        press("com_triangule.png", "userSelect_backUpBtn.png");
        press(journey::gateButton(*device, Answer::right), "OK", "入力");
        device->type("ABCDE12345");
        press("OK");
    }

    bool restsAtHome() { return device->scene() == "top" && device->app().control.lock.acceptsPress(); }

    /// Calls `atHome` whenever the child has come home, and goes on until it is there at the end.
    void play(int events, const Action& atHome)
    {
        try {
            bool away = true;
            // The count of events is a least number: the child goes on until it rests at home,
            // with at most 5000 events more. A failed check ends the play early.
            for (int event = 0; (event < events || !restsAtHome()) && !HasFailure(); ++event) {
                ASSERT_LT(event, events + 5000) << "the child never comes home\n" << child.trail();
                child.act(*device);
                // Calls `atHome` once for each return and not after each event spent there. `away`
                // starts as true, so the first arrival counts, and it is set again when the scene
                // is no longer the top.
                if (restsAtHome() && std::exchange(away, false))
                    atHome();
                away = away || device->scene() != "top";
            }
            // The child may have changed records at home since the last call, so the end is
            // checked once more.
            atHome();
        } catch (const DeviceError& error) {
            FAIL() << error.what() << '\n' << child.trail();
        }
    }

    /// Gives some of a file's values others that the app never writes, and takes some rows away.
    void scramble(const QString& file, std::mt19937& random)
    {
        const QStringList odd{"NULL",       "-1",   "0",  "7",          "99",
                              "2147483647", "1e30", "''", "'[[1],{}]'", "x'ff00'"};
        QString statements = "BEGIN;";
        // Hits about one row in nine; each call draws a new remainder, so the columns of a table
        // are spoilt in different rows.
        const auto someRows = [&random] { return QString(" WHERE rowid % 9 = %1;").arg(random() % 9); };
        for (const QString& table : tablesIn(file)) {
            if (table == "updateConfMaster")
                continue;
            // Primary keys keep their values, so the rows that remain can still be found by them.
            const QString columns = "SELECT name FROM pragma_table_info('" + table + "') WHERE NOT pk";
            for (const QString& column : sql(file, columns).split(';')) {
                // A row whose new value would break a constraint stays as it was, and the
                // statements after it still run.
                statements += QString("UPDATE OR IGNORE %1 SET \"%2\" = %3")
                                  .arg(table, column, odd[random() % odd.size()]);
                statements += someRows();
            }
            statements += "DELETE FROM " + table + someRows();
        }
        sql(file, statements + "COMMIT");
    }
};

TEST_P(RandomEvents, LeaveNoScreenLockedAndTheCachesEqualToTheFiles)
{
    // The app and its files start afresh for each lead, but the child keeps what it has seen and
    // pressed, which drives it to new places in later rounds.
    for (const auto lead : {&RandomEvents::leadToLastResult, &RandomEvents::leadToJanken,
                            &RandomEvents::leadToDrillsEnd, &RandomEvents::leadToRestore}) {
        device.reset();
        for (const ArchiveEntry& file : filesAtFirst)
            write(file.name, file.bytes);
        launch();
        (this->*lead)();
        play(shortOrLong(300, 1250),
             [this] { EXPECT_THAT(staleCaches(records()), IsEmpty()) << child.trail(); });
        EXPECT_THAT(device->engine().assets.missing(), IsEmpty());
        // Set at the end of a round, so the first lead runs with the movies and the other three
        // without.
        config.video.password = "refused"; // movies are slow to open
    }
    RecordProperty("seen", PrintToString(child.seen()));
    EXPECT_GE(child.seen().size(), 15) << PrintToString(child.seen());
}

TEST_P(RandomEvents, BreakNothingOnRecordsFullOfNonsense)
{
    // The app is closed first, so that it neither holds the files nor writes to them while they
    // are scrambled.
    device.reset();
    std::mt19937 random(seed);
    scramble(masterFileName, random);
    scramble(gradeFileName(gakunenn), random);
    config.video.password = "refused";
    launch();
    // Nothing is compared at home here: the test asks that the child can go on and gets home, not
    // that the caches match.
    play(800, [] {});
    device.reset(); // such records may well name pictures that don't exist
}

// The end of the range is left out, so the usual run takes seeds 0 to 2, one for each platform.
INSTANTIATE_TEST_SUITE_P(Seed, RandomEvents, Range(0, shortOrLong(3, 40)), PrintToStringParamName());

} // namespace
} // namespace torvela
