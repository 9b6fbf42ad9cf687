/*
 * Lists a subject's lessons with their marks, and writes what answering a lesson or opening its
 * movie changes. A `UserTest` record, found by subject and lesson number, holds the state of both
 * actions and is created by whichever comes first. Each action opens a transaction, updates the
 * records and ends in a prize check whose awards go back to the caller.
 */
#include "rules/lessons.h"

#include "base/dates.h"
#include "rules/conditionValues.h"
#include "rules/prizeCheck.h"
#include "rules/progress.h"
#include "rules/streak.h"
#include "rules/timeTexts.h"

namespace torvela {
namespace {

constexpr int foodForRightAnswer = 2;

// Deduces `Records` as const or not, so readers get a const pointer and writers one they can
// change. Null means no record yet.
template <class Records>
auto* recordOf(Records& records, const TestMaster& lesson)
{
    return findRecord(records, [&](const UserTest& record) {
        return record.kyokaId == lesson.kyokaId && record.no == lesson.no;
    });
}

UserTest& ensureRecord(Database& db, const TestMaster& lesson)
{
    UserTest* record = recordOf(db.cDB.userTest, lesson);
    return record ? *record : db.add(UserTest{.kyokaId = lesson.kyokaId, .no = lesson.no});
}

QString markOf(Answer answer)
{
    switch (answer) {
    case Answer::right: return "◯";
    case Answer::wrong: return "×";
    default: return "ー";
    }
}

void moveMarker(Database& db, int kyoka, int no)
{
    UserIndex& marker = progressMarker(db, kyoka);
    marker.no = no;
    db.save(marker);
}

} // namespace

bool isAnswered(const Database& db, const TestMaster& lesson)
{
    const UserTest* record = recordOf(db.cDB.userTest, lesson);
    // A record alone is not enough, because opening the movie creates one before any answer is
    // given.
    return record && record->isAnswered();
}

std::vector<LessonRow> lessonRows(const Database& db, int kyoka)
{
    // Each row refers to its lesson in the master data instead of copying it, so the rows must not
    // outlive that list.
    std::vector<LessonRow> rows;
    for (const TestMaster& lesson : db.mDB.testMaster) {
        if (lesson.kyokaId != kyoka)
            continue;
        const UserTest* record = recordOf(db.cDB.userTest, lesson);
        if (record && record->isAnswered())
            rows.push_back({lesson, true, durationText(record->timeValue) + ' ', markOf(record->firstResult),
                            markOf(record->result)});
        else
            rows.push_back({lesson, false, "  0分00秒 ", markOf(Answer::none), markOf(Answer::none)});
    }
    return rows;
}

LessonOutcome answerLesson(Database& db, const TestMaster& lesson, int button, int studyMs, QDate today)
{
    const Transaction whole = db.transaction();
    const Answer answer = button == lesson.right ? Answer::right : Answer::wrong;
    UserTest& record = ensureRecord(db, lesson);
    // Taken before the answer is stored, since the food, the message and the completion of the
    // grade depend on the earlier state.
    const bool isRetry = record.isAnswered();
    if (isRetry) {
        // A retry changes the latest result but keeps the first result, time and date, and earns
        // no food.
        record.result = answer;
    } else {
        record.firstResult = answer;
        record.timeValue = studyMs;
        record.dateValue = dateText(today);
        if (answer == Answer::right)
            db.user().getFood += foodForRightAnswer;
    }
    ++record.howMany;
    db.save(record);
    moveMarker(db, lesson.kyokaId, lesson.no);
    // The subject's marker holds the number within the subject, the whole grade's marker the
    // `titleNo`.
    moveMarker(db, UserIndex::wholeGrade, lesson.titleNo);
    ++db.user().studyCount;

    const bool wrongWithoutMovie = answer == Answer::wrong && lesson.movieUrl.isEmpty();
    // A first answer gets variant 1 if it is right, or wrong with a movie to offer; a retry, or a
    // wrong answer without a movie, gets 2. The fields are evaluated in this order, so
    // `completesGrade` is settled before `concludeStudy` runs.
    return {.answer = answer,
            .messageVariant = isRetry || wrongWithoutMovie ? 2 : 1,
            .completesGrade = !isRetry && countAnswered(db) == std::ssize(db.mDB.testMaster),
            .awards = concludeStudy(db, Moment::answer, today)};
}

Awards openLessonMovie(Database& db, const TestMaster& lesson, MovieFood food, QDate today)
{
    const Transaction whole = db.transaction();
    UserTest& record = ensureRecord(db, lesson);
    // Reopening a movie without extra food changes nothing, so it ends here with no awards. With
    // extra food it goes on even if the movie was opened before.
    if (record.movie && food == MovieFood::none)
        return {};
    if (food == MovieFood::extra) {
        ++db.user().getFood;
        db.save(db.user());
    }
    record.movie = true;
    db.save(record);
    return checkPrizes(db, Moment::movie, today);
}

} // namespace torvela
