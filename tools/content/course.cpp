/*
 * Turns the tables of a grade's lessons, drills and movies into master records, and refuses a row
 * or table that breaks a rule. Lessons must be read first, because the drills find their opening
 * thresholds in the finished lesson list. Drills and movies are also matched by position against
 * the grade's plan, so the order of their rows matters. Subject ids are one-based places in the
 * list of names given to the constructor. Code after a refusal counts on refuse not returning:
 * drillThresholds, for one, goes on to dereference the lesson it looked up.
 */
#include "content/course.h"

#include "base/digits.h"
#include "content/drills.h"
#include "content/plan.h"
#include "content/wording.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace torvela::content {
namespace {

constexpr int longestTitle = 24;
// A one-based subject id, hence the minus one where it indexes m_subjects.
constexpr int arithmetic = 1;
// The last of a lesson row's six cells, numbered from 0; lesson() and phrases() must agree on it.
constexpr int titleCell = 5;
constexpr QChar phraseMark = u'/';
constexpr QChar particleMark = u'+';

QString videoIdentifier(const Row& row, int cell)
{
    static const QRegularExpression form("^[A-Za-z0-9_-]{12}$");
    if (!form.match(row.text(cell)).hasMatch())
        row.refuse("a video's identifier is 12 characters from A-Z, a-z, 0-9, - and _");
    return row.text(cell);
}

} // namespace

builtIn::TitlePhrases readPhrases(const Row& row, int cell)
{
    // A place is the length of the unmarked title so far, so it indexes the title as shown.
    // "おたまじゃくし+と/かえる" gives a title of 11 characters, a weak place at 7 and a place at 8.
    const QString& marked = row.text(cell);
    builtIn::TitlePhrases read;
    for (qsizetype at = 0; at < marked.size(); ++at) {
        const QChar c = marked[at];
        if (c != phraseMark && c != particleMark) {
            read.title += c;
            continue;
        }
        const auto apart = [](QChar side) {
            return side != phraseMark && side != particleMark && !side.isSpace();
        };
        // The two end checks come first, so that neither neighbour is read outside the string.
        if (at == 0 || at + 1 == marked.size() || !apart(marked[at - 1]) || !apart(marked[at + 1]))
            row.refuse(QString("%1 in %2 must stand between two characters of the title, with no space or "
                               "other mark beside it")
                           .arg(c)
                           .arg(marked));
        (c == phraseMark ? read.places : read.weakPlaces).push_back(int(read.title.size()));
    }
    return read;
}

// These stay in row order while lessons() sorts by subject, so the same index in both lists need
// not be the same lesson.
std::vector<builtIn::TitlePhrases> CourseReader::phrases(const Table& table)
{
    std::vector<builtIn::TitlePhrases> read;
    for (const Row& row : table.rows())
        read.push_back(readPhrases(row, titleCell));
    return read;
}

// The result runs parallel to the drills. If a subject's stage 1 follows lesson 4 and its stage 2
// lesson 9, they get 4 and 9; a stage 2 that also followed lesson 4 would be refused.
std::vector<int> drillThresholds(const std::vector<Drill>& drills, const std::vector<TestMaster>& lessons)
{
    std::vector<int> thresholds;
    /// The last stage read of each subject, with the lesson that it follows.
    std::map<int, std::pair<int, int>> before;
    for (const Drill& drill : drills) {
        // A title is enough to find the lesson, because lessons() refuses repeated titles.
        const auto lesson = std::ranges::find(lessons, drill.follows, &TestMaster::title);
        if (lesson == lessons.end())
            drill.heading.refuse("the grade has no lesson called " + drill.follows);
        if (lesson->kyokaId != drill.kyokaId)
            drill.heading.refuse(drill.follows + " is a lesson of another subject");
        // The place in the course, not the id: ids are given out after sorting by subject and say
        // nothing of when a lesson is taken.
        const int threshold = lesson->titleNo;
        if (const auto last = before.find(drill.kyokaId);
            last != before.end() && threshold <= last->second.second)
            drill.heading.refuse(
                QString("stage %1 follows lesson %2, which is not after lesson %3 that stage %4 "
                        "follows: a subject's stages open in their order, so one of them would "
                        "open before its lessons")
                    .arg(drill.stage)
                    .arg(threshold)
                    .arg(last->second.second)
                    .arg(last->second.first));
        before[drill.kyokaId] = {drill.stage, threshold};
        thresholds.push_back(threshold);
    }
    return thresholds;
}

// The dictionary is held by reference and must outlive the reader. Subject names are copied in the
// order given, and that order alone sets the ids used here.
CourseReader::CourseReader(const std::vector<KyokaMaster>& subjects, const KanjiDictionary& kanji)
    : m_kanji(kanji)
{
    for (const KyokaMaster& subject : subjects)
        m_subjects << subject.name;
}

// Fills all that one row can tell; `no` and `id` depend on the other rows and are set by
// lessons().
TestMaster CourseReader::lesson(const Row& row, int titleNo, int grade) const
{
    row.expectCells(titleCell + 1);
    // An unknown subject has index -1 and so becomes 0, which the next check refuses.
    TestMaster lesson{.kyokaId = int(m_subjects.indexOf(row.text(0))) + 1, .titleNo = titleNo};
    if (lesson.kyokaId == 0)
        row.refuse("the subject must be one of " + m_subjects.join(", "));
    lesson.subTitle = fullWidthDigits(titleNo) + "回　" + row.text(0);
    lesson.targetTime = row.number(1, 5, 15);
    if (lesson.targetTime % 5 != 0)
        row.refuse("a lesson takes 5, 10 or 15 minutes");
    lesson.buttonNum = row.number(2, minButtons, maxButtons);
    // Needs buttonNum to be read already, as the right answer must be one of the buttons.
    lesson.right = row.number(3, 1, lesson.buttonNum);
    if (!row.cells[4].isEmpty())
        lesson.movieUrl = videoIdentifier(row, 4);
    // The title is checked on a copy without its phrase marks, so they don't count towards
    // longestTitle.
    Row shown = row;
    shown.cells[titleCell] = readPhrases(row, titleCell).title;
    lesson.title = readable(shown, titleCell, longestTitle, grade, m_kanji);
    return lesson;
}

// Numbers each lesson three ways: titleNo across the course, no within its subject, and id after
// sorting. Rows of subjects 1, 2, 1 get titleNo 1, 2, 3 and no 1, 1, 2, then ids 1, 3, 2.
std::vector<TestMaster> CourseReader::lessons(const Table& table, int grade) const
{
    std::vector<TestMaster> lessons;
    std::array<int, subjectCount> counts{};
    std::set<QString> titles;
    for (const Row& row : table.rows()) {
        TestMaster next = lesson(row, int(lessons.size()) + 1, grade);
        if (lessons.empty() && next.kyokaId != arithmetic)
            row.refuse("a course begins with " + m_subjects[arithmetic - 1]);
        if (!titles.insert(next.title).second)
            row.refuse("this title has been used before");
        next.no = ++counts.at(next.kyokaId - 1);
        lessons.push_back(next);
    }
    // An empty table is refused here too, as its counts are all zero.
    for (int i = 0; i < subjectCount; ++i) {
        if (counts.at(i) == 0)
            table.refuse("there is no lesson in " + m_subjects[i]);
    }
    // The sort must be stable: it keeps a subject's lessons in course order, so their ids rise
    // with no.
    std::ranges::stable_sort(lessons, {}, &TestMaster::kyokaId);
    for (int id = 1; TestMaster & each : lessons)
        each.id = id++;
    return lessons;
}

std::vector<NamedDrill> CourseReader::drills(const Table& table, const std::vector<TestMaster>& lessons,
                                             int grade) const
{
    const std::vector<DrillPlace> plan = drillPlan(grade);
    const std::vector<Drill> written = parseDrills(table, grade);
    // Must come before the loop, which indexes the plan by the number of drills made so far.
    if (written.size() != plan.size())
        table.refuse(QString("expected %1 drills, found %2").arg(plan.size()).arg(written.size()));
    const std::vector<int> thresholds = drillThresholds(written, lessons);

    const PrizeRange prizes = drillPrizes(grade);
    std::vector<NamedDrill> drills;
    for (const Drill& drill : written) {
        const auto [kyokaId, seconds] = plan[drills.size()];
        if (drill.kyokaId != kyokaId || drill.seconds != seconds)
            drill.heading.refuse("expected a drill in " + m_subjects[kyokaId - 1] +
                                 QString(" with %1 seconds a question").arg(seconds));
        m_kanji.expectGrade(drill.heading, drill.title + drill.bookTitle, grade);
        expectWideDigits(drill.heading, drill.title);
        expectWideDigits(drill.heading, drill.bookTitle);

        RewardMaster name = prizes.name(0, int(drills.size()) + 1, drill.title);
        name.bookTitle = drill.bookTitle;
        // The record takes its id from the name, which ties the two together.
        DrillMaster record{name.rewardId, kyokaId, drill.stage};
        // Every question gets the drill's own seconds, and as many buttons as it has choices.
        for (const DrillQuestion& question : drill.questions)
            record.detail.push_back(
                {.targetTime = seconds, .buttonNum = int(question.choices.size()), .right = question.right});
        drills.push_back({record, name, thresholds[drills.size()]});
    }
    return drills;
}

// Not const, because the videos seen are kept between calls: one reader must read all the grades
// for a video repeated in another grade to be refused.
std::vector<MovieMaster> CourseReader::movies(const Table& table, int grade)
{
    // Movies have two subjects that lessons lack; their ids follow directly after the last of
    // m_subjects.
    const QStringList subjects = m_subjects + QStringList{"理科・社会", "英語"};
    const std::vector<int> plan = moviePlan(grade);
    std::vector<MovieMaster> movies;
    // The fixed number of rows keeps the index into the plan in range.
    for (const Row& row : table.section(QString("grade %1").arg(grade)).expectRows(int(plan.size()))) {
        row.expectCells(3);
        const int kyokaId = plan[movies.size()];
        if (row.text(0) != subjects[kyokaId - 1])
            row.refuse("expected a movie in " + subjects[kyokaId - 1]);
        const QString video = videoIdentifier(row, 1);
        if (!m_listedVideos.insert(video).second)
            row.refuse("this video has been listed before");
        const int no = int(movies.size()) + 1;
        movies.push_back({no, no, kyokaId, readable(row, 2, longestTitle, grade, m_kanji), video});
    }
    return movies;
}

} // namespace torvela::content
