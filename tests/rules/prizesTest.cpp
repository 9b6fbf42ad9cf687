/*
 * Checks how prizes are earned, announced, listed and chosen. Conditions turn the child's records
 * into numbers, a check compares them with thresholds and stores what was won, and the pop-ups,
 * the janken bonus and the collections build on those results. The tests change the in-memory
 * tables directly and then read either the returned value or the stored row. Prizes are named p1,
 * p2 and so on in the order in which they are offered.
 */
#include "rules/childFixture.h"
#include "rules/collections.h"
#include "rules/conditionValues.h"
#include "rules/jankenBonus.h"
#include "rules/prizeCheck.h"

namespace torvela {
namespace {

using enum PrizeKind;

class PrizesTest : public ChildFixture {
protected:
    QString captions(PrizeKind kind) const
    {
        QStringList texts;
        for (const CollectionEntry& entry : collection(*db, kind))
            texts << QString::number(entry.no) + ':' + entry.caption;
        return texts.join(' ');
    }

    std::vector<int> allValues() const
    {
        std::vector<int> values;
        // A number without a value is shown as -1, which tells it apart from a real zero.
        for (int number = 1; number <= 17; ++number)
            values.push_back(returnIfValue(*db, ConditionValue{number}, today).value_or(-1));
        return values;
    }
};

TEST_F(PrizesTest, TheConditionValuesComeFromTheRecords)
{
    // A feeding date more than a year back gives no days since feeding while no food has been fed,
    // so the expected count stays 0.
    db->user().lastFeedDate = "2026/1/1";
    EXPECT_EQ(allValues(), (std::vector{0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    using enum Answer;
    db->user() = {
        .id = 2, .studyCount = 40, .getFood = 10, .feedFood = 20, .hungryCount = 12, .dayCountCount = 70};
    // The first row holds a watched movie and no answer, so five rows stand for four answered
    // lessons.
    db->cDB.userTest = {{.movie = true},
                        {.firstResult = right, .result = right},
                        {.firstResult = wrong, .result = right, .movie = true},
                        {.firstResult = wrong, .result = wrong, .movie = true},
                        {.firstResult = wrong}};
    db->cDB.userDrill.resize(9);
    db->cDB.userCalender = {{1, "2026/12/1"}, {2, "2026/12/31"}, {3, "2027/1/3"}};
    EXPECT_EQ(allValues(), (std::vector{10, 20, 4, 40, 1, 2, 70, -1, 9, 3, 3, 12, 5, 35, 2, 1, 2}));

    db->user().lastFeedDate = "2027/1/4";
    // 30 February is no date, and the days since study then come out as 0.
    db->cDB.userCalender.back().dateValue = "2027/2/30";
    EXPECT_EQ(returnIfValue(*db, ConditionValue::daysSinceFeeding, today), 1);
    EXPECT_EQ(returnIfValue(*db, ConditionValue::daysSinceStudy, today), 0);
}

TEST_F(PrizesTest, AConditionThatCannotBeJudgedNeverHolds)
{
    db->user().getFood = 15;
    // Whether it holds under the comparison codes 1 to 5.
    const std::vector<std::tuple<int, QString, QString>> cases{
        {1, "15", "-++--"},  {1, "16", "+--+-"},  {1, "14", "-+-+-"}, {8, "1/5", "--+--"},
        {8, "1/6", "---+-"}, {1, "1/5", "---+-"}, {8, "15", "---+-"}, {1, "many", "-----"},
        {8, "", "-----"},    {18, "0", "-----"}};
    for (const auto& [value, threshold, expected] : cases) {
        QString found;
        for (int code = 1; code <= 5; ++code)
            found +=
                holds(
                    {.ifValue1 = ConditionValue{value}, .ifValue2 = Comparison{code}, .ifValue3 = threshold},
                    *db, today)
                    ? '+'
                    : '-';
        EXPECT_EQ(found, expected) << value << " against " << qPrintable(threshold);
    }
}

TEST_F(PrizesTest, ACheckRecordsEachPrizeOfItsMomentOnceAndAnnouncesThemByKind)
{
    for (const PrizeKind kind : {title, skill, skill, room, unannounced, secret})
        offer(kind, ConditionValue::foodFed, 0);
    offer(room, ConditionValue::foodFed, 0, Moment::drill);
    offer(room, ConditionValue::foodFed, 1);
    // The sixth prize loses its reward row. It is still recorded as won but cannot be announced.
    db->mDB.rewardMaster[pet].erase(6);
    db->user().charaLevel = 5;

    // The announcement goes by kind and not by number: room, both skills together, then title. The
    // fifth prize is stored without a word.
    EXPECT_EQ(summary(checkPrizes(*db, Moment::feeding, today)), "p4 p2+p3 p1");
    EXPECT_EQ(stored("SELECT rewardId FROM userPrize_2"), "1;2;3;4;5;6");
    EXPECT_EQ(storedUser("charaLevel"), "2");
    EXPECT_EQ(summary(checkPrizes(*db, Moment::drill, today)), "p7");
}

TEST(AwardPopUps, NameOnePrizeAndCountSeveral)
{
    // The prize and the pet are named like placeholders, so that filling in one text must not
    // disturb the other.
    const award::Prize prize{"%1", "じょうけん"};
    const AwardPopUp one = popUpFor(award::Prizes{secret, {prize}}, "%2");
    EXPECT_EQ(one.text, "おめでとう！\n%2のひみつ、\n「%1」\nをてにいれたよ！");
    EXPECT_FALSE(one.enlarged || one.offersDrills || one.opensJanken);

    const AwardPopUp several = popUpFor(award::Prizes{drill, {prize, prize}}, "タマ");
    EXPECT_EQ(several.text, "おめでとう！\nあたらしいドリルを、\n2こ、てにいれたよ！");
    EXPECT_TRUE(several.enlarged && several.offersDrills && several.fanfare);
    EXPECT_FALSE(popUpFor(award::Prizes{skill, {prize, prize}}, "タマ").enlarged);
}

TEST_F(PrizesTest, JankenPlaysToItsDrawnOutcomeAndHandsThePrizesBack)
{
    QString outcomes;
    for (int number = 1; number <= 10; ++number)
        outcomes += QString::number(static_cast<int>(drawJankenOutcome([&](int, int) { return number; })));
    // Draws 1 to 4 give outcome 3, draws 5 and 6 give 2, and draws 7 to 10 give 1.
    EXPECT_EQ(outcomes, "3333221111");

    using enum Hand;
    // The outcome is the child's, so the app shows the losing hand when the child wins.
    for (const auto& [winner, loser] : {std::pair{rock, scissors}, {scissors, paper}, {paper, rock}}) {
        EXPECT_EQ(appHand(winner, JankenOutcome::win), loser);
        EXPECT_EQ(appHand(loser, JankenOutcome::loss), winner);
        EXPECT_EQ(appHand(winner, JankenOutcome::draw), winner);
    }

    addJankenFood(*db, JankenOutcome::draw);
    EXPECT_EQ(storedUser("getFood"), "2");
    // The entry for the last day gives way to the janken result, and the prizes that waited behind
    // it follow.
    EXPECT_EQ(summary(afterJanken({award::LastDay{}, award::Prizes{room, {{"p1"}}}}, JankenOutcome::draw)),
              "jankenResult p1");
}

TEST_F(PrizesTest, ACollectionHintsAtEachPrizeThatFollowsAnEarnedOne)
{
    for (const int threshold : {1, 32, 40, 0, 60})
        offer(room, ConditionValue::lessonsAnswered, threshold);
    db->cDB.userTest = {{.firstResult = Answer::wrong}};
    db->cDB.userPrize = {{1}, {3}};
    // One lesson is answered, so prize 2 lacks 32 - 1 = 31. Prize 4 has a threshold of 0 but is
    // not yet won, and its hint stays at 1 instead of going below. Prize 5 follows an unearned one
    // and gives nothing away.
    EXPECT_EQ(captions(room), "0:なにもないへや 1:p1 2:のこり31問 3:p3 4:のこり1問 5:？？？");

    db->mDB.rewardMaster[pet].erase(2);
    db->mDB.rewardConMaster[1].ifValue3 = "1/5";
    EXPECT_EQ(captions(room), "0:なにもないへや 1:p1 2:？？？ 3:？？？ 4:？？？ 5:？？？");

    for (int count = 0; count < 6; ++count)
        offer(skill, ConditionValue::foodFed, 10);
    db->user().feedFood = 6;
    // The first skill gets a hint without a predecessor, 10 - 6 = 4. Six skills are offered, and
    // the list ends at five.
    EXPECT_THAT(captions(skill).split(' '),
                testing::ElementsAre("1:あとエサ4個", "2:？？？？？？", testing::_, testing::_, testing::_));
}

TEST_F(PrizesTest, HiddenTitlesKeepTheirNumbersAndAChoiceOutOfRangeShowsNothing)
{
    offer(room, ConditionValue::foodFed, 1);
    for (const bool hidden : {false, true, true})
        offer(title, ConditionValue::foodFed, 1).hidden = hidden;
    db->cDB.userPrize = {{4}};
    // The hidden title 2 is unearned and left out, yet title 3 keeps its number, because the
    // stored choice refers to that number.
    EXPECT_EQ(captions(title), "0:なし 1:？？？ 3:p4");

    EXPECT_EQ(chosenTitle(*db), std::nullopt);
    chooseTitle(*db, 3);
    chooseRoom(*db, 1);
    EXPECT_EQ(storedUser("titleId, roomId"), "3|1");
    EXPECT_EQ(chosenTitle(*db), "p4");
    EXPECT_EQ(shownRoom(*db), 1);

    // There are three titles and one room, so 4 is out of range for both: no title is shown, and
    // the room falls back to 0.
    db->user().titleId = db->user().roomId = 4;
    EXPECT_EQ(chosenTitle(*db), std::nullopt);
    EXPECT_EQ(shownRoom(*db), 0);
}

} // namespace
} // namespace torvela
