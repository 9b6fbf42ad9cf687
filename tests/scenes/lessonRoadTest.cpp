/*
 * Walks a child through lessons on a simulated device, from the top screen to the start, study,
 * question and result screens, and on to the prizes, the janken and the completion screen. Each
 * test moves by taps and by waits on the device's clock, then checks what is shown, what is
 * stored, or both. The order of steps carries the meaning: waits add to a running stopwatch,
 * sounds pile up until they are taken, and a suspend or a kill falls at the very step being tried.
 */
#include "scenes/childAtHome.h"

namespace torvela {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class LessonRoad : public ChildAtHome {
protected:
    void beginStudy() { press("top_startBtn.png", "top_start_goStartBtn1.png", "start_1.png"); }

    // Choices are pictures numbered like the answers, so a lesson whose `right` is 3 is answered
    // by test_choices3.png.
    static QString rightChoice(const TestMaster& lesson)
    {
        return QString("test_choices%1.png").arg(lesson.right);
    }
};

TEST_F(LessonRoad, ALessonFromTheListIsAnsweredWronglyAndThenRetriedWithoutStudy)
{
    const TestMaster lesson = lessonRows(records(), 2).at(1).lesson;
    // The steps below use choice 1 as the wrong answer and expect no movie button, so the lesson
    // has to satisfy both.
    ASSERT_TRUE(lesson.movieUrl.isEmpty() && lesson.right != 1);
    const auto openList = [this] {
        press("top_startBtn.png", "top_start_goSubChoiceBtn.png", "com_kyoka_2_1.png");
    };
    openList();
    press(lesson.title);
    EXPECT_FALSE(shows("com_movie_1.png"));
    press("start_2.png");
    // These 65 seconds come back as 1分05秒 in the list, and the retry, which skips the study, must
    // leave them as they are.
    device->wait(65'000);
    press("study_2.png", "これできろく", "test_choices1.png");
    EXPECT_THAT(device->pictures(), IsSupersetOf({"result_2.png", "result_2_2.png", "anime_1_egg.png"}));
    EXPECT_EQ(device->takeSounds().last(), "stupid3.mp3");
    press("result_finish.png");
    EXPECT_TRUE(shows("あと2日つづけて\nおべんきょうすると、\nボーナスチャンス！"));
    journey::closePopUps(*device);

    openList();
    press(lesson.title, "start_again.png", rightChoice(lesson));
    EXPECT_TRUE(shows("result_1_2.png"));
    press("result_finish.png");
    journey::closePopUps(*device);
    openList();
    EXPECT_TRUE(device->texts().join('|').contains(lesson.title + "|1分05秒 |×|◯"));
    // The first answer was wrong and the right one came on the retry, so no food is earned, though
    // both rounds count as studies.
    EXPECT_EQ(storedUser("getFood, studyCount"), "0|2");
}

TEST_F(LessonRoad, ALongTitleKeepsItsPhrasesWholeOnItsStartScreen)
{
    const QString title = "むかしばなし「おむすび　ころりん」";
    press("top_startBtn.png", "top_start_goSubChoiceBtn.png", "com_kyoka_2_1.png", title);
    const std::vector<WrappedText> shown = device->wrappedTexts();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, title);
    EXPECT_DOUBLE_EQ(shown[0].width, 480);
    QStringList lines;
    for (const TextLine& line : shown[0].lines) {
        lines.append(line.text);
        EXPECT_LE(line.width, shown[0].width) << line.text.toStdString();
    }
    EXPECT_EQ(lines, QStringList({"むかしばなし", "「おむすび", "ころりん」"}));
}

TEST_F(LessonRoad, AKillRightAfterTheAnswersTapLosesNothing)
{
    device->tap(rightChoice(journey::reachQuestion(*device)));
    // No time is given between the tap and the kill, so the answer, the food and the prize checked
    // below must already be stored by then.
    killAndComeBack();
    EXPECT_EQ(storedUser("getFood, studyCount, dayCount"), "2|1|1");
    EXPECT_EQ(stored("SELECT firstResult, dateValue FROM userTest_1"), "1|2027/4/5");
    EXPECT_EQ(stored("SELECT prizeId, no FROM userPrize_1"), "4|1");
    EXPECT_TRUE(shows("pop_egg.png"));
}

TEST_F(LessonRoad, AQuestionTakesOneAnswerThroughSuspends)
{
    device->tap(rightChoice(journey::reachQuestion(*device)));
    pester({"test_choices1.png", "result_finish.png"});
    EXPECT_TRUE(shows("result_1_1.png"));
    EXPECT_FALSE(shows("とじる"));
    // A right first answer is 1; `result` stays 0 and `howMany` 1 because none of the extra taps
    // became a second answer.
    EXPECT_EQ(stored("SELECT firstResult, result, howMany FROM userTest_1"), "1|0|1");
}

TEST_F(LessonRoad, TheStopwatchLeavesOutPausesTheDialogAndTheBackground)
{
    const QString paused = "いちじ　ていしちゅう";
    beginStudy();
    EXPECT_THAT(device->texts(), IsSupersetOf({" 0分00秒", "目標：10分00秒"}));
    device->wait(10'000);
    press("study_pause.png");
    EXPECT_FALSE(device->host().screenAwake);
    device->wait(60'000);
    device->suspend();
    device->resume();
    pressBackKey();
    EXPECT_THAT(device->texts(), IsSupersetOf({paused, QString("0分10秒")}));
    press("はじめる");
    EXPECT_TRUE(device->host().screenAwake);

    device->wait(10'000);
    device->suspend();
    device->wait(3'600'000);
    device->resume();
    settle();
    EXPECT_TRUE(shows(paused));
    press("はじめる", "study_1.png");
    device->wait(60'000);
    press("やめる");
    device->wait(10'000);
    // Counted are 10 seconds before the pause, 10 before the suspend and 10 after the dialog is
    // declined, 30,000 ms in all, to which the clicks add a little.
    press("study_1.png", "これできろく", "test_choices1.png");
    // The clicks that stopped it are counted.
    EXPECT_NEAR(stored("SELECT timeValue FROM userTest_1").toInt(), 31'000, 1000);
    EXPECT_FALSE(device->host().screenAwake);
}

TEST_F(LessonRoad, AtAHundredMinutesTheStopwatchAsksByItself)
{
    const QString question = "この時間をきろくしますか？";
    beginStudy();
    device->wait(5'999'000);
    EXPECT_FALSE(shows(question));
    // The limit is 6,000,000 ms; 5,999,000 plus 2000 passes it, yet the time stays at 99分59秒 in
    // both texts that show it.
    device->wait(2000);
    EXPECT_THAT(device->texts(), Contains("99分59秒").Times(2));
    press("やめる");
    EXPECT_FALSE(shows(question));
    // Declining only closes the question. The time is still at the limit, so it opens again by
    // itself, which is why これできろく can be pressed with no button before it.
    device->wait(2000);
    press("これできろく", "test_choices1.png");
    EXPECT_EQ(stored("SELECT timeValue FROM userTest_1"), "5999000");
}

TEST_F(LessonRoad, TheThirdDaysJankenTakesOneHandThroughSuspendsAndHandsThePrizesBack)
{
    // A drill that opens at the third lesson gives the chain one more kind of prize to hand back.
    std::ranges::find(records().mDB.rewardConMaster, PrizeKind::drill, &RewardConMaster::prizeId)->ifValue3 =
        "3";
    for (int day = 1; day <= 2; ++day) {
        journey::takeLesson(*device);
        journey::passDays(*device, 1);
    }
    journey::reachResult(*device, Answer::right);
    press("result_finish.png", "じゃんけんバトル");
    ASSERT_EQ(device->overlay(), "janken");
    device->takeSounds();
    device->tapAt({500, 345}); // on the finish button underneath, and on no hand
    EXPECT_TRUE(device->lockOpen());

    device->tap("janken_rock.png");
    // Three right first answers at 2 food each make 6; the rest is what the hand won. It is read
    // straight after the tap, so the later check against 6 + `won` shows that the pestering
    // changed nothing.
    const int won = storedUser("getFood").toInt() - 6;
    pester({"janken_paper.png", "result_finish.png"});
    EXPECT_THAT(device->takeSounds(),
                ElementsAre(soundTable::btnGo, "one04.mp3", "police-whistle2.mp3", "janken_1.mp3",
                            "janken_2.mp3", "janken_3.mp3", won == 3 ? "win.mp3" : "lose.mp3"));
    press("がめんを　タップしてね");
    EXPECT_EQ(device->scene(), "result");
    EXPECT_TRUE(device->texts().join("").contains(QString("えさを%1こ、かくとく").arg(won)));
    EXPECT_EQ(storedUser("getFood").toInt(), 6 + won);

    press("とじる", "やったね", "みにいく"); // the streak's title, then the first drill
    EXPECT_EQ(device->scene(), "drill_detail");
}

TEST_F(LessonRoad, OnlyTheGradesLastFirstAnswerLeadsToTheCompletionScreen)
{
    records().mDB.testMaster.resize(1);
    journey::reachResult(*device, Answer::right);
    press("result_finish.png", "とじる");
    device->tap("やったね");
    pester({"finish_BG.png"});
    ASSERT_EQ(device->scene(), "finish");
    EXPECT_EQ(device->takeSounds().last(), soundTable::pop2);
    press("がめんを　タップしてね", "OK");

    // The grade's only lesson again: its answer is no longer a first one, so the road ends at the
    // top.
    journey::takeLesson(*device);
    EXPECT_EQ(device->scene(), "top");
}

TEST_F(LessonRoad, TheBackKeyRetracesTheRoadButCannotLeaveAQuestionOrItsResult)
{
    beginStudy();
    pressBackKey();
    EXPECT_FALSE(device->host().screenAwake);
    press("subDetail_qBtn.png");
    pressBackKey();
    press("✕", records().mDB.testMaster.front().title);
    for (const char* scene : {"sub_detail", "sub_choice", "top"}) {
        pressBackKey();
        EXPECT_EQ(device->scene(), scene);
    }
    EXPECT_EQ(stored("SELECT * FROM userTest_1"), "");

    journey::reachQuestion(*device);
    EXPECT_FALSE(device->engine().backKey());
    press("test_choices1.png");
    EXPECT_FALSE(device->engine().backKey());
}

} // namespace
} // namespace torvela
