/*
 * Turns the titles and the thresholds of a grade into the conditions on which prizes are earned.
 * readTitles takes a condition from the heading of each section, and the names for the pets from
 * the single row below it. prizeConditions then joins the pets' prizes, the titles and the drills
 * into one list, in that order. Thresholds from the two tables pass a Ladder, which refuses
 * numbers that do not rise or that lie beyond what the course allows, so the course must already
 * hold its grade and lessons.
 */
#include "content/prizes.h"

#include "base/digits.h"
#include "content/plan.h"
#include "content/wording.h"

#include <QDate>

#include <algorithm>
#include <utility>

namespace torvela::content {
namespace {

constexpr int highestThreshold = 9999;
constexpr int mostFeedings = 400;
constexpr int foodForLesson = 2;
constexpr int daysInStreak = 3;
constexpr int longestCondition = 20;

/// Something that a title can count, and the moment at which it may have changed.
struct Measure {
    // The first cell of a title's heading must match this exactly.
    const char* name;
    ConditionValue value;
    Moment moment;
};

constexpr auto measures = std::to_array<Measure>({
    {"food earned", ConditionValue::foodEarned, Moment::any},
    {"food fed", ConditionValue::foodFed, Moment::feeding},
    {"lessons answered", ConditionValue::lessonsAnswered, Moment::answer},
    {"answers given", ConditionValue::answersGiven, Moment::answer},
    {"right at first", ConditionValue::rightAtFirst, Moment::answer},
    {"right in the end", ConditionValue::rightAtSomeTime, Moment::answer},
    {"streaks", ConditionValue::streaksCompleted, Moment::any},
    {"date", ConditionValue::today, Moment::any},
    {"drills done", ConditionValue::drillsDone, Moment::drill},
    {"study days", ConditionValue::studyDays, Moment::any},
    {"movies watched", ConditionValue::moviesWatched, Moment::movie},
    {"hungry feedings", ConditionValue::hungryFeedings, Moment::feeding},
    {"days away", ConditionValue::daysSincePreviousStudyDay, Moment::answer},
    {"wrong and watched", ConditionValue::wrongThenWatched, Moment::any},
    {"wrong then right", ConditionValue::wrongThenRight, Moment::answer},
});

/// The most that a child can reach, who takes each lesson once and one lesson a day.
int reach(ConditionValue value, const Course& course)
{
    const int lessons = int(course.lessons.size());
    switch (value) {
    case ConditionValue::foodEarned: return lessons * foodForLesson;
    case ConditionValue::foodFed:
    // Food earned sets the limit until the cap does: 150 lessons allow 300, while 250 would give
    // 500 and are held to 400.
    case ConditionValue::hungryFeedings: return std::min(lessons * foodForLesson, mostFeedings);
    // Whole division drops an unfinished streak: 100 lessons allow 33.
    case ConditionValue::streaksCompleted: return lessons / daysInStreak;
    // The number comes from the plan, so the course's own drills need not be filled in yet.
    case ConditionValue::drillsDone: return drillPrizes(course.grade).count;
    case ConditionValue::moviesWatched:
    case ConditionValue::wrongThenWatched:
        // Lessons with an empty movieUrl are taken off: 100 lessons, 20 of them without a movie,
        // allow 80.
        return lessons - int(std::ranges::count(course.lessons, QString(), &TestMaster::movieUrl));
    // Retries and absences have no end.
    case ConditionValue::answersGiven:
    case ConditionValue::daysSincePreviousStudyDay: return highestThreshold;
    // The remaining values grow by one a lesson at most. Dates never get here, since climb()
    // leaves them out first.
    default: return lessons;
    }
}

/// Checks the thresholds of one kind of prize, in the order of their numbers.
class Ladder {
public:
    explicit Ladder(const Course& course) : m_course(course) {}

    // Each counted value has a ladder of its own, so different ones may be mixed: food fed 10,
    // lessons answered 5, food fed 20 passes, but food fed 20 followed by 15 is refused.
    void climb(const Row& row, const RewardConMaster& condition)
    {
        // A date such as 4/1 is not an amount, so it can neither rise nor be out of reach.
        if (condition.ifValue1 == ConditionValue::today)
            return;
        const int threshold = condition.ifValue3.toInt();
        // The map starts every value at 0 and the tables' thresholds are at least 1, so the first
        // one passes. An equal number is refused like a smaller one.
        if (const int last = std::exchange(m_last[condition.ifValue1], threshold); threshold <= last)
            row.refuse(QString("the numbers must rise, but %1 follows %2").arg(threshold).arg(last));
        if (const int most = reach(condition.ifValue1, m_course); threshold > most)
            row.refuse(QString("%1 cannot be reached in grade %2, which allows %3 at most")
                           .arg(threshold)
                           .arg(m_course.grade)
                           .arg(most));
    }

private:
    // Held by reference: the course must outlive the Ladder.
    const Course& m_course;
    std::map<ConditionValue, int> m_last;
};

/// The hints of the collections take for granted what each kind of prize counts.
RewardConMaster countingCondition(const PrizeRange& prizes, int no, int threshold)
{
    // Secrets and skills count food fed, rooms and drills count lessons answered. The moment, the
    // value and the text below all hang on this one choice, and must change together.
    const bool byFood = prizes.kind == PrizeKind::secret || prizes.kind == PrizeKind::skill;
    return {.id = prizes.id(no),
            .prizeId = prizes.kind,
            .no = no,
            .whenValue = byFood ? Moment::feeding : Moment::answer,
            .ifValue1 = byFood ? ConditionValue::foodFed : ConditionValue::lessonsAnswered,
            .ifValue3 = QString::number(threshold),
            .ifText =
                QString(byFood ? "餌を%1個あげた。" : "問題を%1問解いた。").arg(fullWidthDigits(threshold))};
}

// The numbers run on across cells and rows, so their layout is free: three rows of ten fill the 30
// secrets just as one row of 30 does.
void appendCounting(std::vector<RewardConMaster>& conditions, const Section& section,
                    const PrizeRange& prizes, const Course& course)
{
    Ladder ladder(course);
    int no = 0;
    for (const Row& row : section.rows) {
        for (int cell = 0; cell < row.cells.size(); ++cell) {
            // An empty cell is refused here, so a row may not end in a separator.
            const int threshold = row.number(cell, 1, highestThreshold);
            conditions.push_back(countingCondition(prizes, ++no, threshold));
            ladder.climb(row, conditions.back());
        }
    }
    // Prizes are numbered by position, so a number too few or too many would leave a prize without
    // its condition or run into the ids of the next kind.
    if (no != prizes.count)
        section.heading.refuse(QString("expected %1 numbers, found %2").arg(prizes.count).arg(no));
}

QString monthAndDay(const Row& row, int cell)
{
    // The date has no year of its own. 2000 is a leap year, so 2/29 is accepted, while 2/30 is
    // still refused.
    const QDate inLeapYear = QDate::fromString("2000/" + row.text(cell), "yyyy/M/d");
    if (!inLeapYear.isValid())
        row.refuse("a date is written as month/day");
    return inLeapYear.toString("M/d");
}

// The heading holds the measure, the threshold or date, the text, and optionally the word
// "hidden".
RewardConMaster titleCondition(const Row& heading, int no, const KanjiDictionary& kanji)
{
    heading.expectCells(3, 4);
    const auto* measure = std::ranges::find(measures, heading.text(0), &Measure::name);
    if (measure == measures.end())
        heading.refuse(heading.text(0) + " is not something that can be counted");
    RewardConMaster condition{titlePrizes.id(no), PrizeKind::title, no, measure->moment, measure->value};
    // The length is checked before {N} is filled in, so the mark counts as three characters
    // however long the number is.
    condition.ifText = readable(heading, 2, longestCondition, kanaOnly, kanji);
    if (measure->value == ConditionValue::today) {
        condition.ifValue2 = Comparison::equal;
        condition.ifValue3 = monthAndDay(heading, 1);
    } else {
        const int threshold = heading.number(1, 1, highestThreshold);
        condition.ifValue3 = QString::number(threshold);
        // A threshold of 100 puts １００ in place of {N}; a text without the mark stays as it is.
        condition.ifText.replace("{N}", fullWidthDigits(threshold));
    }
    condition.hidden = heading.cells.size() == 4;
    if (condition.hidden && heading.text(3) != "hidden")
        heading.refuse("the fourth cell can only say hidden");
    return condition;
}

} // namespace

// A title gets its number from its place in the table, so the sections take ids 41 to 70 in order.
// Moving a section gives its title another id.
std::vector<Title> readTitles(const Table& table, const KanjiDictionary& kanji)
{
    std::vector<Title> titles;
    for (const Section& section : table.sections) {
        Title title{section.heading, titleCondition(section.heading, int(titles.size()) + 1, kanji)};
        const Row& names = section.expectRows(1).front();
        names.expectCells(petCount);
        for (int pet = 0; pet < petCount; ++pet)
            title.names << readable(names, pet, longestPrizeName, kanaOnly, kanji);
        titles.push_back(title);
    }
    if (std::ssize(titles) != titlePrizes.count)
        table.refuse(QString("expected %1 titles, found %2").arg(titlePrizes.count).arg(titles.size()));
    return titles;
}

std::vector<RewardConMaster> prizeConditions(const Table& thresholds, const std::vector<Title>& titles,
                                             const Course& course, const std::vector<int>& drillThresholds)
{
    std::vector<RewardConMaster> conditions;
    for (const auto& [section, prizes] : petPrizes)
        appendCounting(conditions, thresholds.section(section), prizes, course);

    // The titles need a fresh Ladder: they may count food fed or lessons answered from low numbers
    // again, whatever the pets' prizes have reached.
    Ladder ladder(course);
    for (const Title& title : titles) {
        ladder.climb(title.heading, title.condition);
        conditions.push_back(title.condition);
    }

    // Each stage opens with the lesson that it follows, which the drills' own file names.
    for (int no = 1; const int threshold : drillThresholds)
        conditions.push_back(countingCondition(drillPrizes(course.grade), no++, threshold));
    return conditions;
}

} // namespace torvela::content
