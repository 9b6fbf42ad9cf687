/*
 * Checks the lessons, drills, prizes and pet texts built into the program for the rules that link
 * them. Lessons, drills and prize conditions are fetched by grade, and the tests join them through
 * shared numbers: titleNo is a lesson's place in the course, and rewardId ties a drill to the
 * prize condition with that id. Some tests walk every grade and hold for whatever content follows
 * the rules, while others pin exact rows and have to change together with the content.
 */
#include "dbUtil/builtInData.h"
#include "support/printers.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace torvela {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Ge;
using testing::Le;

// Copies one field of `count` neighbouring records, starting at index `from`, through a pointer to
// member. The range is checked by at(), so a list that is too short throws and fails the test
// instead of being read past its end.
template <typename Record, typename Value>
std::vector<Value> column(const std::vector<Record>& records, Value Record::*field, int from, int count)
{
    std::vector<Value> values;
    for (int i = from; i < from + count; ++i)
        values.push_back(records.at(i).*field);
    return values;
}

TEST(BuiltInData, EveryCourseIsFullVariedAndNumberedInOrder)
{
    for (int grade = 1; grade <= gradeCount; ++grade) {
        SCOPED_TRACE(grade);
        const std::vector<TestMaster> lessons = builtIn::lessons(grade);
        const int count = int(lessons.size());
        ASSERT_GE(count, 205);
        // Lessons without a movie have an empty movieUrl. Multiplying by 4 keeps the bounds in
        // whole numbers: between a quarter and a half of the lessons must have a movie, which is
        // 52 to 102 for 205 lessons.
        const int withMovie = count - int(std::ranges::count(lessons, QString(), &TestMaster::movieUrl));
        EXPECT_THAT(withMovie * 4, AllOf(Ge(count), Le(count * 2)));
        EXPECT_GT(std::ranges::count(lessons, 10, &TestMaster::targetTime), count / 2);

        // Collects the distinct pairs of button count and right button. With two to four buttons
        // and the right one counted from 1, there are 2 + 3 + 4 = 9 pairs, and a grade has to use
        // them all.
        std::set<std::pair<int, int>> keys;
        std::set<int> places;
        // Stands for a row ahead of the first, so the first lesson is measured against default
        // values by the same rules as the others.
        TestMaster before;
        for (const TestMaster& lesson : lessons) {
            keys.emplace(lesson.buttonNum, lesson.right);
            places.insert(lesson.titleNo);
            EXPECT_EQ(lesson.id, before.id + 1);
            // Inside a subject, `no` rises by one and titleNo rises by any amount, since other
            // subjects' lessons lie between. A new subject takes the next kyokaId and starts again
            // at 1.
            if (lesson.kyokaId == before.kyokaId)
                EXPECT_TRUE(lesson.no == before.no + 1 && lesson.titleNo > before.titleNo) << lesson.id;
            else
                EXPECT_TRUE(lesson.no == 1 && lesson.kyokaId == before.kyokaId + 1) << lesson.id;
            before = lesson;
        }
        EXPECT_EQ(keys.size(), 2U + 3 + 4);
        // As many distinct places as lessons, with 1 the lowest and `count` the highest, leaves no
        // room for a gap or a repeat.
        EXPECT_THAT(std::tuple(std::ssize(places), *places.begin(), *places.rbegin()),
                    FieldsAre(count, 1, count));
    }
}

TEST(BuiltInData, KeepsEachTitlesPhrasesBesideIt)
{
    for (int grade = 1; grade <= gradeCount; ++grade)
        for (const TestMaster& lesson : builtIn::lessons(grade)) {
            // Slash and plus mark the phrase breaks in the content's titles. They must be gone
            // from the title itself, whose breaks are looked up by its plain text.
            EXPECT_FALSE(lesson.title.contains('/') || lesson.title.contains('+'))
                << qPrintable(lesson.title);
            EXPECT_NE(builtIn::phrasesOf(lesson.title), nullptr) << qPrintable(lesson.title);
        }
    const builtIn::TitlePhrases* marked = builtIn::phrasesOf("「注文の多い料理店」の表現の工夫");
    ASSERT_NE(marked, nullptr);
    // A place is the number of characters before the break: 「注文の多い料理店」の has 11 and 表現の brings it
    // to 14. The weak places 4, 6 and 10 fall after の, after い and after the closing bracket.
    EXPECT_THAT(std::tuple(marked->places, marked->weakPlaces),
                FieldsAre(ElementsAre(11, 14), ElementsAre(4, 6, 10)));
    EXPECT_EQ(builtIn::phrasesOf("「注文の多い料理店」の/表現の/工夫"), nullptr);
}

TEST(BuiltInData, GradeOneBeginsWithItsFixedRows)
{
    const std::vector<TestMaster> lessons = builtIn::lessons(1);
    // Rows are grouped by subject while titleNo counts through the whole course, so places 2, 4,
    // 6, 8 and 9 belong to later rows.
    EXPECT_THAT(column(lessons, &TestMaster::titleNo, 0, 5), ElementsAre(1, 3, 5, 7, 10));
    EXPECT_EQ(lessons[4].subTitle, "１０回　算数");

    const DrillMaster drill = builtIn::drills(1).at(0);
    EXPECT_EQ(drill.rewardId, 71);
    EXPECT_THAT(drill.detail.at(0), FieldsAre(60, 1, 4, 3));
    EXPECT_THAT(column(drill.detail, &DrillQuestion::buttonNum, 0, 10),
                ElementsAre(4, 4, 4, 4, 4, 3, 2, 4, 4, 4));
    EXPECT_THAT(column(drill.detail, &DrillQuestion::right, 0, 10),
                ElementsAre(3, 4, 2, 2, 3, 2, 1, 4, 2, 4));

    const std::vector<RewardConMaster> conditions = builtIn::prizeConditions(1);
    EXPECT_THAT(column(conditions, &RewardConMaster::ifValue3, 0, 29),
                ElementsAre("15", "32", "67", "119", "205", "1", "4", "8", "15", "22", "30", "38", "46", "55",
                            "63", "71", "82", "93", "104", "115", "126", "137", "150", "164", "178", "191",
                            "205", "219", "235"));
    EXPECT_THAT(conditions[2],
                FieldsAre(3, PrizeKind::room, 3, Moment::answer, ConditionValue::lessonsAnswered,
                          Comparison::atLeast, "67", "問題を６７問解いた。", false));
    // Ids run through the whole list but `no` counts within a kind of prize, so id 29 has number
    // 24: five of the ids before it belong to other kinds.
    EXPECT_THAT(conditions[28], FieldsAre(29, PrizeKind::secret, 24, Moment::feeding, ConditionValue::foodFed,
                                          Comparison::atLeast, "235", "餌を２３５個あげた。", false));
}

TEST(BuiltInData, EveryPetNamesEveryPrizeAndEveryDrillIsAPrize)
{
    std::map<std::pair<int, int>, RewardMaster> names;
    std::set<QString> titleNames;
    for (const RewardMaster& name : builtIn::prizeNames()) {
        names[{name.charaId, name.rewardId}] = name;
        if (name.prizeId == PrizeKind::title)
            titleNames.insert(name.title);
    }
    // The set drops repeats, so the total is reached only with that many different title texts
    // across the pets.
    EXPECT_EQ(titleNames.size(), 30U * petCount);

    // Declared outside the loop because drill prizes are numbered on from grade to grade, without
    // a restart.
    int nextDrill = 71;
    for (int grade = 1; grade <= gradeCount; ++grade) {
        std::map<PrizeKind, std::vector<int>> ids;
        for (const RewardConMaster& condition : builtIn::prizeConditions(grade)) {
            SCOPED_TRACE(condition.id);
            // The id is added before the comparison, so the size already counts this condition:
            // the first of its kind in a grade must have `no` 1.
            ids[condition.prizeId].push_back(condition.id);
            EXPECT_EQ(condition.no, std::ssize(ids[condition.prizeId]));
            for (int pet = 1; pet <= petCount; ++pet) {
                // A pet that lacks the name gets a default record here, which is then compared
                // like any other.
                const RewardMaster& name = names[{pet, condition.id}];
                ASSERT_TRUE(name.prizeId == condition.prizeId && name.no == condition.no) << "pet " << pet;
            }
        }
        const std::vector<DrillMaster> drills = builtIn::drills(grade);
        EXPECT_EQ(column(drills, &DrillMaster::rewardId, 0, int(drills.size())), ids[PrizeKind::drill]);
        for (const DrillMaster& drill : drills)
            EXPECT_EQ(drill.rewardId, nextDrill++);
    }
}

TEST(BuiltInData, EachStageOfASubjectOpensJustAfterALaterLessonOfThatSubject)
{
    for (int grade = 1; grade <= gradeCount; ++grade) {
        std::map<int, int> subjectOf;
        for (const TestMaster& lesson : builtIn::lessons(grade))
            subjectOf[lesson.titleNo] = lesson.kyokaId;
        std::map<int, int> subjectOfDrill;
        for (const DrillMaster& drill : builtIn::drills(grade))
            subjectOfDrill[drill.rewardId] = drill.kyokaId;

        std::map<int, int> opened;
        for (const RewardConMaster& condition : builtIn::prizeConditions(grade)) {
            if (condition.prizeId != PrizeKind::drill)
                continue;
            SCOPED_TRACE(condition.id);
            ASSERT_EQ(condition.ifValue1, ConditionValue::lessonsAnswered);
            // The drill opens once this many lessons are answered, so the lesson at that place is
            // the one just finished and must be of the drill's subject.
            const int threshold = condition.ifValue3.toInt();
            const int kyokaId = subjectOfDrill.at(condition.id);
            EXPECT_EQ(subjectOf[threshold], kyokaId);
            // exchange stores the new threshold and returns the one before, which is 0 for a
            // subject not seen yet. Thresholds 3 then 4 pass, while 4 then 4 would fail.
            EXPECT_GT(threshold, std::exchange(opened[kyokaId], threshold));
        }
        EXPECT_EQ(opened.size(), grade <= 2 ? 2U : 4U);
    }
}

} // namespace
} // namespace torvela
