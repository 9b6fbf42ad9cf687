/*
 * Plays through lessons, movies and drills as a child would and checks what each event writes,
 * awards and shows next. An event changes the records in memory and in the grade's file together,
 * then checks prizes and the streak of study days. The helpers fix the time taken and the date, so
 * expected rows can be written out in full. Of the three lessons, lesson 3 comes before lesson 2
 * in the order of the grade.
 */
#include "rules/childFixture.h"
#include "rules/drills.h"
#include "rules/lessons.h"
#include "rules/progress.h"
#include "rules/topicMovies.h"

namespace torvela {
namespace {

constexpr int wrongButton = 1;
constexpr int rightButton = 2;

class StudyTest : public ChildFixture {
protected:
    LessonOutcome answer(int id, int button, int day = 0)
    {
        return answerLesson(*db, lesson(id), button, 65'432, today.addDays(day));
    }

    void offerDrill(int threshold, int questions = 10)
    {
        // The drill shares its id with the prize that unlocks it, which is how the list finds one
        // from the other.
        const int id = offer(PrizeKind::drill, ConditionValue::lessonsAnswered, threshold, Moment::answer).id;
        db->mDB.drillMaster.push_back({id, 1, id, std::vector<DrillQuestion>(questions)});
    }

    QString drillNotes() const
    {
        QStringList notes;
        for (const DrillEntry& entry : drillEntries(*db))
            notes << QString::number(entry.no) + entry.note;
        return notes.join(';');
    }
};

TEST_F(StudyTest, AnAnswerIsWrittenAtOnceAndARetryEarnsNoFood)
{
    offer(PrizeKind::room, ConditionValue::foodEarned, 2, Moment::answer);
    EXPECT_EQ(summary(answer(2, rightButton).awards), "rest2 p1");
    EXPECT_EQ(stored("SELECT * FROM userTest_2"), "1|1|2|1|0|65432|false|2027/1/5|1");
    // Lesson 2 is number 2 of its subject but number 3 of the whole grade, so the two markers
    // differ.
    EXPECT_EQ(stored("SELECT userId, kyoka, no FROM userIndex"), "2|1|2;2|0|3");
    EXPECT_EQ(stored("SELECT * FROM userCalender_2; SELECT * FROM userPrize_2"), "1|2027/1/5;1|1|1|if");
    EXPECT_EQ(storedUser("getFood, studyCount, dayCount"), "2|1|1");

    answerLesson(*db, lesson(2), wrongButton, 0, today.addDays(1));
    answerLesson(*db, lesson(2), rightButton, 0, today.addDays(1));
    // The first result, the time and the date stay as they were, and only the latest result and
    // the number of answers move on.
    EXPECT_EQ(stored("SELECT * FROM userTest_2"), "1|1|2|1|1|65432|false|2027/1/5|3");
    EXPECT_EQ(storedUser("getFood, studyCount, dayCount"), "2|3|2");
}

TEST_F(StudyTest, AnEventWhoseLastWriteFailsLeavesNothing)
{
    offerDrill(0);
    const DrillEntry drill{.detail = db->mDB.drillMaster[0]};
    offer(PrizeKind::room, ConditionValue::foodFed, 0);
    // Without this table the prize cannot be stored. Since it is written last, all earlier writes
    // of the event have been made by then and must be taken back.
    stored("DROP TABLE userPrize_2");
    const QByteArray before = read("custom_1.sqlite");
    for (const auto& event :
         std::vector<std::function<void()>>{[&] { answer(1, rightButton); },
                                            [&] { openLessonMovie(*db, lesson(2), MovieFood::extra, today); },
                                            [&] { finishDrill(*db, drill, {1}, today.addDays(1)); }}) {
        // The failed prize may still be in memory, and if it were, the next event would not try to
        // write it and would not fail.
        db->cDB.userPrize.clear();
        event();
        EXPECT_TRUE(read("custom_1.sqlite") == before);
    }
}

TEST_F(StudyTest, TheThirdDayInARowOpensTheBonus)
{
    // The second answer of day 0 says nothing. After the bonus on day 2 the count starts over, and
    // the gap before day 5 starts it over again. Day 4 comes after day 6, as when the clock is set
    // back, and begins a new streak, while day 1 is already in the calendar and changes nothing.
    const std::vector<std::pair<int, QString>> days{{0, "rest2"},  {0, ""},      {1, "rest1"},
                                                    {2, "janken"}, {3, "rest2"}, {5, "rest2"},
                                                    {6, "rest1"},  {4, "rest2"}, {1, ""}};
    for (const auto& [day, awards] : days)
        EXPECT_EQ(summary(answer(1, rightButton, day).awards), awards) << day;
    EXPECT_EQ(storedUser("dayCountCount"), "1");
}

TEST_F(StudyTest, TheOutcomeTellsTheMessageAndTheGradesCompletion)
{
    // Lesson, button, message variant, completion. Only lesson 1 has a movie.
    const std::vector<std::tuple<int, int, int, bool>> answers{{1, wrongButton, 1, false},
                                                               {1, rightButton, 2, false},
                                                               {2, wrongButton, 2, false},
                                                               {3, rightButton, 1, true},
                                                               {3, rightButton, 2, false}};
    for (const auto& [id, button, variant, completes] : answers) {
        const LessonOutcome outcome = answer(id, button);
        EXPECT_EQ(std::pair(outcome.messageVariant, outcome.completesGrade), std::pair(variant, completes))
            << id;
    }
    const LessonRow row = lessonRows(*db, 1).at(0);
    EXPECT_EQ(row.time + row.firstMark + row.latestMark, "1分05秒 ×◯");
}

TEST_F(StudyTest, AMovieBeforeTheAnswerIsNoAnswer)
{
    offer(PrizeKind::title, ConditionValue::moviesWatched, 1, Moment::movie);
    EXPECT_EQ(summary(openLessonMovie(*db, lesson(1), MovieFood::none, today)), "p1");
    EXPECT_EQ(stored("SELECT * FROM userTest_2"), "1|1|1|0|0|0|true||0");
    EXPECT_FALSE(isAnswered(*db, lesson(1)));
    EXPECT_EQ(lessonRows(*db, 1).at(0).time, "  0分00秒 ");
    // The row made by the movie already brings the lessons left from three to two, while the
    // subject's count of answers stays at 0.
    EXPECT_EQ(gradeProgress(*db).lessonsLeft, 2);
    EXPECT_EQ(gradeProgress(*db).subjects.at(0).answered, 0);

    answer(1, rightButton);
    EXPECT_EQ(stored("SELECT * FROM userTest_2"), "1|1|1|1|0|65432|true|2027/1/5|1");
    // A second prize with the same condition shows whether prizes are checked again. Opening the
    // movie once more without food does not check them, and opening it for extra food does.
    offer(PrizeKind::title, ConditionValue::moviesWatched, 1, Moment::movie);
    EXPECT_EQ(summary(openLessonMovie(*db, lesson(1), MovieFood::none, today)), "");
    EXPECT_EQ(summary(openLessonMovie(*db, lesson(1), MovieFood::extra, today)), "p2");
    // The right answer earned 2 and the extra movie 1.
    EXPECT_EQ(storedUser("getFood"), "3");
}

TEST_F(StudyTest, TheOfferFollowsTheLastAnswerAndStartsOver)
{
    // Another child's marker must not count as progress of this one.
    db->add(UserIndex{.userId = 1, .no = 2});
    EXPECT_TRUE(offerNextLesson(*db).isFirst);
    for (const int id : {1, 3, 2, 1}) {
        // The address is compared, so the offer has to point into the master table and not to a
        // copy.
        EXPECT_EQ(offerNextLesson(*db).lesson, &lesson(id));
        answer(id, rightButton);
    }
    EXPECT_FALSE(offerNextLesson(*db).isFirst);
    // A marker past the last lesson starts over at the first one instead of finding nothing.
    progressMarker(*db, UserIndex::wholeGrade).no = 50;
    EXPECT_EQ(offerNextLesson(*db).lesson, &lesson(1));
    db->mDB.testMaster.clear();
    EXPECT_EQ(offerNextLesson(*db).lesson, nullptr);
}

TEST_F(StudyTest, AStageOfProgressBeginsAboveEachQuarter)
{
    db->mDB.testMaster.resize(22);
    // A quarter of 22 is 5.5, so 5 lessons are still stage 1 and 6 are stage 2. At exactly half,
    // 11, the stage is still 2. More rows than lessons stay at stage 4.
    for (const auto& [done, stage] :
         {std::pair{0, 1}, {5, 1}, {6, 2}, {11, 2}, {12, 3}, {16, 3}, {17, 4}, {30, 4}}) {
        db->cDB.userTest.resize(done);
        EXPECT_EQ(gradeProgress(*db).stage, stage) << done;
    }
}

TEST_F(StudyTest, TheDrillListLeavesOutWhatIsHiddenOrBroken)
{
    // Drill 2 has no questions and drill 3 loses its reward below, so neither is listed. Drill 4
    // is hidden but earned and appears, drill 5 is hidden and unearned and does not. Drill 6 lacks
    // 30 - 1 = 29 lessons.
    for (const auto& [threshold, questions] : {std::pair{1, 10}, {1, 0}, {1, 10}, {1, 10}, {9, 10}, {30, 10}})
        offerDrill(threshold, questions);
    db->mDB.rewardMaster[pet].erase(3);
    db->mDB.rewardConMaster[3].hidden = db->mDB.rewardConMaster[4].hidden = true;
    answer(1, rightButton);
    EXPECT_EQ(drillNotes(), "1前回のきろく：なし;4前回のきろく：なし;6力だめしを、あと29問といてね");
}

TEST_F(StudyTest, AFinishedDrillKeepsItsLastMarksAndTheStreak)
{
    offerDrill(1);
    offer(PrizeKind::title, ConditionValue::drillsDone, 1, Moment::drill);
    answer(1, wrongButton);
    const DrillEntry drill = drillEntries(*db).at(0);

    EXPECT_EQ(summary(finishDrill(*db, drill, {0, 0, 0}, today)), "p2");
    // The second run replaces the marks in the one row. The new day extends the streak, but a
    // drill adds neither food nor to the study count.
    EXPECT_EQ(summary(finishDrill(*db, drill, {1, 0, 1}, today.addDays(1))), "rest1");
    EXPECT_EQ(stored("SELECT * FROM userDrill_2"), "1|1|2|2027/1/6|[1,0,1]");
    EXPECT_EQ(storedUser("dayCount, getFood, studyCount"), "2|0|1");
    EXPECT_EQ(drillNotes(), "1前回のきろく：3問中 2問正解");
}

TEST(DrillPraise, FollowsTheScore)
{
    // The limits lie between 10 and 9, 8 and 7, 5 and 4, and 2 and 1. The first three characters
    // are enough to tell the groups apart.
    const std::vector<std::pair<int, QString>> cases{{10, "すごい"}, {9, "そのち"}, {8, "そのち"},
                                                     {7, "もうい"},  {5, "もうい"}, {4, "ふくし"},
                                                     {2, "ふくし"},  {1, "うーん"}};
    for (const auto& [right, start] : cases) {
        Marks marks(right, 1);
        marks.resize(10);
        EXPECT_EQ(drawPraise(marks, [](int least, int) { return least; }).left(3), start);
    }
}

TEST_F(StudyTest, EachTopicMovieCountsItsOwnPlays)
{
    // The list follows no and not id, so movies[0] is the movie with id 2, which is the first row
    // stored.
    db->mDB.movieMaster = {{.id = 1, .no = 2}, {.id = 2, .no = 1}};
    const std::vector<MovieMaster> movies = topicMovies(*db);
    recordPlay(*db, movies[0], today);
    EXPECT_FALSE(hasPlayed(*db, movies[1]));
    recordPlay(*db, movies[1], today);
    recordPlay(*db, movies[1], today.addDays(1));
    EXPECT_EQ(stored("SELECT * FROM userMovie_2"), "2|2027/1/5|1;1|2027/1/6|2");
}

} // namespace
} // namespace torvela
