// The disk refuses every write of an event: it is full, read-only or failing. The child loses nothing once it
// takes writes again, whatever is chosen in between, the files never hold part of an event, and the adult is
// told once a visit what is wrong.

#include "faults/faultFixture.h"
#include "rules/progress.h"
#include "start/recordKeeper.h"
#include "support/faultyDisk.h"

namespace torvela {
namespace {

using namespace testing;

constexpr int lessonsYesterday = 7; // one day of the streak; 14 food earned, 7 fed, two secrets

/// The tests' failing disk under every file, healed after each test.
class OnAFaultyDisk : public FaultFixture {
protected:
    // The refusal is lifted before the base class tears down, so whatever that does meets a disk
    // that takes writes. The disk is only held by reference here, and a refusal left in force
    // would outlive the test.
    void TearDown() override
    {
        disk.heal();
        FaultFixture::TearDown();
    }

    FaultyDisk& disk = FaultyDisk::install();
};

class RefusedWrites : public OnAFaultyDisk, public WithParamInterface<Refusal> {
protected:
    // The child is raised while the disk still works, so her rows are on file before a test calls
    // refuse(). The second launch starts the app afresh on those rows, and the press signs her in.
    void SetUp() override
    {
        launch();
        raiseChild(1, 1, 1, lessonsYesterday);
        launch();
        press("こども1");
    }

    // Left to the tests rather than SetUp, because several of them first read their starting rows
    // or sign out on a working disk. It covers what lies under the documents folder.
    void refuse() { disk.refuse(GetParam(), documents() + '/'); }

    /// Gives the message of the alert that is up, and closes it.
    QString closeAlert()
    {
        // Without an alert the result is a null string, so a comparison with expectedMessage()
        // fails rather than crashes.
        if (!device->alert())
            return {};
        // Copied before the press, since OK takes away the alert that the text is read from.
        const QString message = device->alert()->message;
        press("OK");
        return message;
    }

    QString expectedMessage() const
    {
        // Five refusals share three messages: a disk without room and one without inodes both read
        // as no room, while ioError and failingMedium fall to the default.
        switch (GetParam()) {
        case Refusal::full:
        case Refusal::noInodes: return unsavedRecordsAlert(WriteFault::noRoom).message;
        case Refusal::readOnly: return unsavedRecordsAlert(WriteFault::readOnly).message;
        default: return unsavedRecordsAlert(WriteFault::diskError).message;
        }
    }

    /// Takes the lesson on offer rightly, up to the first pop-up of its chain. Gives the alerts that came on
    /// the way, and what that pop-up says.
    std::pair<QStringList, QString> takeLessonTelling()
    {
        // The picture names are put together from this lesson before the first press, so they stay
        // fixed while the answer moves the records on. Subject 2 with right answer 3 gives
        // start_2.png, study_2.png and test_choices3.png.
        const TestMaster lesson = *offerNextLesson(records()).lesson;
        const QString subject = QString::number(lesson.kyokaId);
        QStringList told;
        for (const QString& name :
             QStringList{"top_startBtn.png", "top_start_goStartBtn2.png", "start_" + subject + ".png",
                         "study_" + subject + ".png", "これできろく",
                         "test_choices" + QString::number(lesson.right) + ".png", "result_finish.png"}) {
            press(name);
            // Looked for after each press, as an alert may come at any step and would stand before
            // the next button. A second alert in the same visit would make the list longer than a
            // caller expects.
            if (device->alert())
                told << closeAlert();
        }
        // The pop-up is left open, so a caller that goes on in the same visit has to call
        // journey::closePopUps first.
        return {told, device->texts().join(' ')};
    }

    // Closes no alert, so it is meant for a disk that takes writes or for a visit that has been
    // told already.
    void feed()
    {
        press("top_feedBtn.png");
        device->wait(3000);
        settle();
    }

    /// The counts against the rows that they count.
    QString countsAndRows(int slot = 1) const
    {
        // The totals and the rows beneath them end up in one string, so comparing two results
        // shows an event of which only some tables were written.
        const QString table = QString::number(slot);
        return sql(gradeFileName(1),
                   "SELECT studyCount, feedFood, dayCount FROM userBasic WHERE id = " + table +
                       "; SELECT count(*) FROM userTest_" + table + "; SELECT count(*) FROM userCalender_" +
                       table + "; SELECT count(*) FROM userPrize_" + table +
                       "; SELECT no FROM userIndex WHERE userId = " + table + " AND kyoka = 0");
    }

    // Asks the file and not records(), because the two differ for as long as an event is kept in
    // memory.
    QString secretsStored() const
    {
        return sql(gradeFileName(1), "SELECT count(*) FROM userPrize_1 WHERE prizeId = " +
                                         QString::number(int(PrizeKind::secret)));
    }
};

// Yesterday's lessons and today's make two days of the streak, so the pop-up asks for one more.
// The lesson on the following day makes three, but only if the refused day reached the file in the
// meantime.
TEST_P(RefusedWrites, AnAnswerIsWrittenWholeAtTheNextWriteAndTheStreakGoesOn)
{
    const QString before = countsAndRows();
    refuse();
    const auto [told, popUp] = takeLessonTelling();
    EXPECT_THAT(told, ElementsAre(expectedMessage())) << "once a visit";
    EXPECT_THAT(popUp.toStdString(), HasSubstr("あと1日つづけて"));
    journey::closePopUps(*device);
    EXPECT_EQ(countsAndRows(), before) << "nothing of the answer lands";

    disk.heal();
    // The feeding is the first event after the disk heals, and the kept answer must reach the file
    // with it: 7 lessons and 1 kept give 8, in the child's count as well as in the answered rows.
    feed();
    EXPECT_EQ(device->alert(), nullptr);
    EXPECT_THAT(staleCaches(records()), IsEmpty());
    const UserBasic& child = records().user();
    EXPECT_EQ(child.studyCount, lessonsYesterday + 1);
    EXPECT_EQ(sql(gradeFileName(1), "SELECT count(*) FROM userTest_1 WHERE firstResult > 0"),
              QString::number(child.studyCount));
    // One calendar row for yesterday and one for the day whose write was refused.
    EXPECT_EQ(sql(gradeFileName(1), "SELECT count(*) FROM userCalender_1"), "2");

    // The day is moved on before launch(), which starts the app at that time and reads the streak
    // back from the files.
    options.virtualStart = options.virtualStart->addDays(1);
    launch();
    press("こども1");
    const auto [toldNextDay, popUpNextDay] = takeLessonTelling();
    EXPECT_THAT(toldNextDay, IsEmpty());
    EXPECT_THAT(popUpNextDay.toStdString(), HasSubstr("３日間がんばったね。"));
}

// The first feeding wins a secret that the child sees at once, while the file stays at two. Both
// refused feedings have to be on file after the last suspend.
TEST_P(RefusedWrites, AFeedingAndItsSecretAreWrittenWholeWhenTheAppLeavesTheFront)
{
    ASSERT_EQ(secretsStored(), "2");
    refuse();
    press("top_feedBtn.png");
    EXPECT_EQ(closeAlert(), expectedMessage());
    device->wait(3000);
    settle();
    EXPECT_THAT(device->texts().join(' ').toStdString(), HasSubstr("のひみつ"));
    journey::closePopUps(*device);
    EXPECT_EQ(secretsStored(), "2");

    // The disk still refuses here, so this suspend can write nothing and the feeding stays kept.
    // Coming back counts as a new visit.
    device->suspend();
    device->resume();
    press("top_feedBtn.png");
    EXPECT_EQ(closeAlert(), expectedMessage()) << "a new visit is told again";
    device->wait(3000);
    settle();

    disk.heal();
    device->suspend(); // leaving the front writes what is kept
    EXPECT_EQ(secretsStored(), "3");
    // The 7 feedings from SetUp and the two refused ones make 9.
    EXPECT_EQ(sql(gradeFileName(1), "SELECT feedFood FROM userBasic WHERE id = 1"), "9");
    device->resume();
    EXPECT_THAT(staleCaches(records()), IsEmpty());
}

// A registration touches two files: the slot in the grade's file and the count of children in the
// common one. While the disk refuses, the count stays at 1; afterwards both have to say 2.
TEST_P(RefusedWrites, ARegistrationIsCountedWhenItIsWritten)
{
    press("top_settingBtn.png", "setting_logoutBtn.png", "はい");
    refuse();
    if (GetParam() == Refusal::failingMedium) {
        // Nothing of the new slot can be read, so it is not entered.
        press("あたらしく　とうろく#1");
        EXPECT_EQ(closeAlert(), unreadRecordsAlert().message);
        EXPECT_TRUE(shows("あたらしく　とうろく"));
        return;
    }
    press("あたらしく　とうろく#1", "anime_2_egg.png", "この　たまごに　する");
    device->tap("この　なまえに　する");
    settle();
    EXPECT_EQ(closeAlert(), expectedMessage());
    settle();
    EXPECT_EQ(sql(allCustomFileName, "SELECT activeUser FROM allUserBackUp"), "1");

    disk.heal();
    // The first press after healing, by which the kept registration has to be written.
    press("settings_start.png");
    EXPECT_EQ(sql(gradeFileName(1), "SELECT count(*) FROM userBasic WHERE charaId > 0"), "2");
    EXPECT_EQ(sql(allCustomFileName, "SELECT activeUser FROM allUserBackUp"), "2");
}

TEST_P(RefusedWrites, AnAppEndedWhileTheDiskRefusesLeavesTheFilesAsTheyWere)
{
    const QStringList before = allRows();
    refuse();
    takeLessonTelling();
    journey::closePopUps(*device);
    feed();
    // The app ends before the disk heals. In the other order, the kept events could still be
    // written on the way out and the comparison would prove nothing.
    device.reset();
    disk.heal();

    EXPECT_EQ(allRows(), before);
    launch();
    press("こども1");
    // Still 7 and not 8: the answer was held only in memory and went with the app.
    EXPECT_EQ(records().user().studyCount, lessonsYesterday);
}

TEST_P(RefusedWrites, WhatIsKeptIsWrittenWithinSecondsOfTheDiskTakingIt)
{
    refuse();
    takeLessonTelling();
    journey::closePopUps(*device);
    disk.heal();
    // Nothing is pressed after healing, so the write can only come from the keeper's own retry.
    // The extra 100 ms lets that retry run.
    device->wait(RecordKeeper::retryMs + 100);
    EXPECT_FALSE(records().hasKeptEvents()) << "a kill now loses nothing";
    EXPECT_EQ(sql(gradeFileName(1), "SELECT studyCount FROM userBasic WHERE id = 1"),
              QString::number(lessonsYesterday + 1));
}

/// What a child was shown is kept through whatever the adult and the child choose before room comes back.
class KeptThroughChoices : public OnAFaultyDisk {
protected:
    void SetUp() override
    {
        // Two children stand in grade 1 from the start, which is why the registration in grade 3
        // brings activeUser to 3.
        launch();
        raiseChild(1, 2, 2, 3);
        raiseChild(1, 1, 1, lessonsYesterday);
        launch();
        press("こども1");
    }

    void closeAlert()
    {
        if (device->alert())
            press("OK");
    }

    void toSlots()
    {
        // Should a press on the way fail, the message names the scene that the walk began in.
        SCOPED_TRACE(device->scene().toStdString());
        press("top_settingBtn.png", "setting_logoutBtn.png", "はい");
    }
};

TEST_F(KeptThroughChoices, ASiblingAnotherGradeAndARegistrationThereLoseNothing)
{
    disk.refuse(Refusal::full, documents() + '/');
    press("top_feedBtn.png");
    closeAlert();
    device->wait(3000);
    settle();
    journey::closePopUps(*device);
    // A copy, not a reference, since signing in to other slots and grades replaces what records()
    // holds.
    const UserBasic shown = records().user();
    const auto prizes = records().cDB.userPrize.size();

    toSlots();
    press("こども2");
    EXPECT_EQ(records().user().userName, "こども2");
    toSlots();
    press("com_triangule.png", "3年", "あたらしく　とうろく#1", "anime_2_egg.png", "この　たまごに　する");
    device->tap("この　なまえに　する");
    settle();
    closeAlert();
    press("settings_start.png");
    journey::closePopUps(*device);
    toSlots();
    press("com_triangule.png", "1年", "こども1");
    // The disk still refuses at this point, so the file lacks the feeding. The match shows that
    // the kept events are laid over what is read from it.
    EXPECT_EQ(records().user(), shown) << "her food and counts stay as she saw them";
    EXPECT_EQ(records().cDB.userPrize.size(), prizes);

    disk.heal();
    // One retry has to write what is kept for two grades' files and the common one.
    device->wait(RecordKeeper::retryMs + 100);
    EXPECT_FALSE(records().hasKeptEvents());
    EXPECT_THAT(staleCaches(records()), IsEmpty());
    EXPECT_EQ(sql(gradeFileName(1), "SELECT feedFood FROM userBasic WHERE id = 1"),
              QString::number(shown.feedFood));
    EXPECT_EQ(sql(gradeFileName(3), "SELECT count(*) FROM userBasic WHERE charaId > 0"), "1");
    EXPECT_EQ(sql(allCustomFileName, "SELECT activeUser FROM allUserBackUp"), "3");
}

TEST_F(KeptThroughChoices, AKeptEventThatCanNeverLandLeavesNoCacheAheadOfTheFile)
{
    disk.refuse(Refusal::full, documents() + '/');
    // Changed by hand and saved while the disk refuses, so an update to 99 is kept for slot 1.
    records().user().studyCount = 99;
    records().save(records().user());
    device->wait(100);
    closeAlert();
    // Healed ahead of the statements below, which write to the grade's file themselves. No device
    // time passes between them and the healing, so the retry has not yet run.
    disk.heal();
    // Another slot now holds the count that the kept change gives, where each must differ.
    sql(gradeFileName(1), "UPDATE userBasic SET studyCount = 99 WHERE id = 2;"
                          "CREATE UNIQUE INDEX oneOfEach ON userBasic (studyCount)");
    toSlots();
    press("こども1");
    EXPECT_FALSE(records().hasKeptEvents());
    // The unique index turns the kept update away for good. It has to be dropped and the child
    // read again from the file, which gives 7 and not the 99 that memory held.
    EXPECT_EQ(records().user().studyCount, lessonsYesterday);
    EXPECT_THAT(staleCaches(records()), IsEmpty());
}

std::string nameOf(const TestParamInfo<Refusal>& refusal)
{
    // Indexed by the enum's number, so the order must follow that of Refusal, and at() throws for
    // a number past the end. GoogleTest needs these names to be unique and not empty.
    return std::array{"", "fullDisk", "readOnly", "ioError", "noInodes", "failingMedium"}.at(
        int(refusal.param));
}

INSTANTIATE_TEST_SUITE_P(Of, RefusedWrites,
                         Values(Refusal::full, Refusal::readOnly, Refusal::ioError, Refusal::noInodes,
                                Refusal::failingMedium),
                         nameOf);

} // namespace
} // namespace torvela
