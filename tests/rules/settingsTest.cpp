/*
 * Checks the settings a parent can change: names, the gate question and the reminders. Name and
 * reminder changes go through the database object and are read back from the files at once, while
 * the planner turns the stored reminder times into a sorted list of notifications. Time is passed
 * in as a fixed moment, mostly 16:00 on 5 January 2027.
 */
#include "rules/childFixture.h"
#include "rules/gateQuestions.h"
#include "rules/reminders.h"
#include "rules/timeTexts.h"

namespace torvela {
namespace {

using SettingsTest = ChildFixture;

QDateTime at(int day, int hour, int minute = 0)
{
    // Days count on past the end of January, so day 36 is 5 February.
    return {QDate(2027, 1, 1).addDays(day - 1), QTime(hour, minute)};
}

TEST(Names, AreMeasuredInFullWidthCharacters)
{
    // The counts fit a budget of 24 UTF-8 bytes, eight full-width characters of 3. The é takes 2
    // and passes 12 times, the cat takes 4 and passes 6 times. Letters, digits and some half-width
    // kana weigh one and a half, so 16 pass.
    const std::vector<std::pair<QString, int>> mostThatPass{{"あ", 8}, {"z", 16}, {"7", 16}, {"ｦ", 16},
                                                            {"ﾝ", 16}, {"ｯ", 8},  {"ﾞ", 8},  {"あ ", 6},
                                                            {"é", 12}, {"🐱", 6}};
    for (const auto& [character, count] : mostThatPass) {
        EXPECT_EQ(nameFault(character.repeated(count), petNameLimit), std::nullopt) << qPrintable(character);
        EXPECT_EQ(nameFault(character.repeated(count + 1), petNameLimit), "なまえが　ながすぎだよ")
            << qPrintable(character);
    }
    EXPECT_EQ(nameFault("", childNameLimit), "なまえが　ないよ");
    EXPECT_EQ(nameFault(" \u3000", childNameLimit), "なまえが　ないよ");
}

TEST(Gate, OnlyTheRightButtonHoldsTheProduct)
{
    for (int number = 1; number <= 5; ++number) {
        const GateQuestion question = drawGateQuestion([&](int, int) { return number; });
        const QString sum = question.message.right(5);
        const QString product = QString::number(sum[0].digitValue() * sum[2].digitValue());
        EXPECT_EQ(question.rightButton, number);
        EXPECT_EQ(question.answers.value(number - 1), product);
        // The product must appear once, or a wrong button would show the right answer too.
        EXPECT_EQ(question.answers.count(product), 1);
    }
}

TEST_F(SettingsTest, NamesAndTheReminderAreWrittenAtOnce)
{
    nameChild(*db, "はな", Honorific::chan);
    namePet(*db, pet, "ポチ");
    EXPECT_EQ(reminderSummary(db->reminder()), "アラームなし ");
    setReminderTime(*db, 7, 0);

    EXPECT_EQ(storedUser("userName, userPrefix, charaId, charaName"), "はな|2|3|ポチ");
    EXPECT_EQ(sql("allCustom.sqlite", "SELECT activeUser FROM allUserBackUp"), "1");
    EXPECT_EQ(stored("SELECT * FROM userLocalNotification WHERE id = 2"), "2|2|0|7|0|true");
    EXPECT_EQ(reminderSummary(db->reminder()) + reminderTimeText(db->reminder()), "アラーム7:007時00分");
}

TEST_F(SettingsTest, TheFirstReminderIsTheNextOccurrenceOfItsTime)
{
    // A time equal to now has passed and moves to tomorrow, and hour 24 means shortly after the
    // next midnight.
    const std::vector<std::tuple<int, int, QDateTime>> cases{
        {16, 10, at(5, 16, 10)}, {16, 0, at(6, 16)}, {7, 30, at(6, 7, 30)}, {24, 30, at(6, 0, 30)}};
    for (const auto& [hour, minute, first] : cases) {
        setReminderTime(*db, hour, minute);
        EXPECT_EQ(ReminderPlanner().plan(*db, at(5, 16), false).at(0).utc, first) << hour;
    }
    // With the last argument true the reminders come a minute apart: the ninth is 8 minutes after
    // 0:30.
    EXPECT_EQ(ReminderPlanner().plan(*db, at(5, 16), true).at(8).utc, at(6, 0, 38));
}

TEST_F(SettingsTest, TheRemindersOfAllSlotsInterleaveUnderOneName)
{
    ReminderPlanner planner;
    EXPECT_TRUE(planner.plan(*db, at(5, 16), false).empty());
    nameChild(*db, "けん", Honorific::kun);
    setReminderTime(*db, 17, 0);
    db->cDB.userLocalNotification[0].active = true; // a slot without a pet
    db->cDB.userLocalNotification[2].active = true;
    db->cDB.userBasic[2].charaId = 1;

    const std::vector<Reminder> reminders = planner.plan(*db, at(5, 16), false);
    // Two slots give nine reminders each, and the active slot without a pet gives none.
    ASSERT_EQ(reminders.size(), 18U);
    EXPECT_EQ(reminders[1].utc, at(6, 12));
    EXPECT_EQ(reminders[13].text, "けんくん、おべんきょうのじかんだよ!");
    // Index 14 is ten days after the first reminder of the 17:00 slot, where the text changes.
    EXPECT_EQ(reminders[14].utc, at(15, 17));
    EXPECT_EQ(reminders[14].text, "けんくん、さいきん　おべんきょうしてる？ひさしぶりに　あいたいよ！");
    EXPECT_EQ(reminders[17].utc, at(36, 12));
    EXPECT_EQ(reminders[17].badge, 18);

    // Without a selected child the planner still uses the name it saw last, while a new planner
    // has none to use.
    selection.userId.reset();
    EXPECT_EQ(planner.plan(*db, at(5, 16), false).at(0).text, reminders[0].text);
    EXPECT_EQ(ReminderPlanner().plan(*db, at(5, 16), false).at(0).text, "おべんきょうのじかんだよ!");
}

} // namespace
} // namespace torvela
