/*
 * Plays drills, short runs of questions, from the list to the score screen and back, and checks
 * texts, sounds and the database. SetUp earns the first two and leaves the list open, so that
 * tests run entries 0 and 1 and meet entry 2 as locked. Whole runs go through journey::runDrill,
 * which stops on the score screen; tests of a single question tap its buttons themselves.
 */
#include "scenes/childAtHome.h"

namespace torvela {
namespace {

using testing::Contains;
using testing::ElementsAre;

class DrillRoad : public ChildAtHome {
protected:
    void SetUp() override
    {
        ChildAtHome::SetUp();
        earn(PrizeKind::drill, 2);
        drills = drillEntries(records());
        openList();
    }

    void openList() { press("top_selectBtn.png", "top_select_drillBtn.png"); }

    QString firstQuestionsButton(Answer answer) const
    {
        const DrillQuestion& question = drills[0].detail.detail[0];
        // Buttons count from 1 and the wrong one is the next, wrapping round: of 4 buttons, right
        // 2 gives 3 and right 4 gives 1. It takes at least two buttons to differ.
        const int wrong = question.right % question.buttonNum + 1;
        return QString("drill/%1.png").arg(answer == Answer::right ? question.right : wrong);
    }

    std::vector<DrillEntry> drills;
};

TEST_F(DrillRoad, ARunIsScoredAndListedAndADrillNotYetEarnedStaysShut)
{
    press(drills[2].note); // a grey row, with its hint
    ASSERT_EQ(device->scene(), "drill_detail");
    journey::runDrill(*device, drills[1], 7);
    EXPECT_TRUE(shows("10問中　") && shows("7問　正解！"));
    press("result_finish.png");
    journey::closePopUps(*device);
    // Joining the texts ties the record to its own row: the entry above still has none.
    EXPECT_TRUE(device->texts().join('|').contains("前回のきろく：なし|" + drills[1].title +
                                                   "|前回のきろく：10問中 7問正解"));
    EXPECT_EQ(storedUser("getFood, studyCount"), "0|0");
}

TEST_F(DrillRoad, AKillOnTheScoreScreenKeepsTheRunTheStreakAndThePrize)
{
    journey::runDrill(*device, drills[0]);
    killAndComeBack();
    // The kill comes while the score is up, so all of this must be stored before that screen is
    // left.
    EXPECT_EQ(storedUser("dayCount"), "1");
    EXPECT_EQ(stored("SELECT count(*) FROM userPrize_1 WHERE prizeId = 4"), "1");

    journey::passDays(*device, 1);
    openList();
    journey::runDrill(*device, drills[0], 0);
    press("result_finish.png");
    EXPECT_TRUE(shows("あと1日つづけて\nおべんきょうすると、\nボーナスチャンス！"));
    // The second run updates the drill's one row, and even a run with no right answer keeps the
    // streak going.
    EXPECT_EQ(stored("SELECT howMany, dateValue FROM userDrill_1"), "2|2027/4/6");
}

TEST_F(DrillRoad, ARunOnTheThirdDayOpensJankenAndEndsOnTheList)
{
    // Yesterday's calendar entry and a count of 2 make today's run, on 5 April, the third day in a
    // row.
    records().add(UserCalender{.dateValue = "2027/4/4"});
    records().user().dayCount = 2;
    journey::runDrill(*device, drills[0]);
    press("result_finish.png");
    EXPECT_TRUE(shows("じゃんけんバトル"));
    journey::closePopUps(*device);
    EXPECT_EQ(device->scene(), "drill_detail");
    EXPECT_EQ(storedUser("dayCount, dayCountCount, getFood > 0"), "0|1|1");
}

TEST_F(DrillRoad, AQuestionOutlastsItsTimeBarAndTakesOneAnswerThroughSuspends)
{
    press(drills[0].title, "drill_start.png");
    device->wait(100'000);
    device->takeSounds();
    device->tap(firstQuestionsButton(Answer::wrong));
    pester({firstQuestionsButton(Answer::right), "ドリルを中止"});
    // A second answer would add a sound or move past question 2, so the later taps must all be
    // lost.
    EXPECT_THAT(device->takeSounds(), ElementsAre(soundTable::btnGo, "incorrect2.mp3"));
    EXPECT_THAT(device->texts(), Contains("2問目/10問中"));
}

TEST_F(DrillRoad, ARunCancelledByButtonOrBackKeyWritesNothing)
{
    const QByteArray before = read("custom_1.sqlite");
    press(drills[0].title, "drill_start.png", firstQuestionsButton(Answer::right), "ドリルを中止");
    press(drills[0].title, "drill_start.png", firstQuestionsButton(Answer::right));
    pressBackKey();
    press(drills[0].title);
    pressBackKey();
    EXPECT_EQ(device->scene(), "drill_detail");
    EXPECT_TRUE(read("custom_1.sqlite") == before);
    pressBackKey();
    EXPECT_EQ(device->scene(), "top");
}

TEST_F(DrillRoad, ADrillThatTheMastersLackIsLeftOutAndReportedInDebugModeAlone)
{
    const int rewardId = drills[0].detail.rewardId;
    const std::vector<std::function<void(DrillMaster&)>> damages{
        [](DrillMaster& drill) { drill.rewardId = 0; }, [](DrillMaster& drill) { drill.detail.clear(); }};
    for (const auto& damage : damages) {
        for (const bool debug : {false, true}) {
            config.debug = debug;
            killAndComeBack();
            // The first damage overwrites the very rewardId searched for here, so each round
            // relies on the relaunch to load the masters afresh.
            damage(*findRecord(records().mDB.drillMaster, &DrillMaster::rewardId, rewardId));
            openList();
            EXPECT_FALSE(shows(drills[0].title));
            EXPECT_TRUE(shows(drills[1].title));
            ASSERT_EQ(device->alert() != nullptr, debug);
        }
        EXPECT_EQ(device->alert()->message, QString("rewardId %1 is ERROR").arg(rewardId));
        press("OK");
        const double top = device->find(drills[1].title).sceneBoundingRect().y();
        press(drills[1].title);
        EXPECT_EQ(device->scene(), "drill_start");
        pressBackKey();
        // Coming back builds the list again, which raises the alert again; the row must still lie
        // where it was pressed.
        press("OK");
        EXPECT_EQ(device->find(drills[1].title).sceneBoundingRect().y(), top) << "its row is on top again";
    }
}

} // namespace
} // namespace torvela
