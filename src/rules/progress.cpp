/*
 * Works out the next lesson and the grade's progress from the master lessons and the user's
 * records. offerNextLesson reads the whole-grade marker through progressMarker, which may add a
 * record, so it needs a writable database. gradeProgress only counts.
 */
#include "rules/progress.h"

#include <algorithm>
#include <array>

namespace torvela {
namespace {

SubjectProgress subjectProgress(const Database& db, int kyoka)
{
    const auto isAnswered = [kyoka](const UserTest& record) {
        return record.kyokaId == kyoka && record.isAnswered();
    };
    return {kyoka, static_cast<int>(std::ranges::count(db.mDB.testMaster, kyoka, &TestMaster::kyokaId)),
            static_cast<int>(std::ranges::count_if(db.cDB.userTest, isAnswered))};
}

} // namespace

UserIndex& progressMarker(Database& db, int kyoka)
{
    const UserIndex fresh{.userId = db.user().id, .kyoka = kyoka};
    UserIndex* marker = findRecord(db.cDB.userIndex, [&](const UserIndex& stored) {
        return stored.userId == fresh.userId && stored.testType == fresh.testType && stored.kyoka == kyoka;
    });
    return marker ? *marker : db.add(fresh);
}

LessonOffer offerNextLesson(Database& db)
{
    const int last = progressMarker(db, UserIndex::wholeGrade).no;
    const std::vector<TestMaster>& lessons = db.mDB.testMaster;
    const TestMaster* next = findRecord(lessons, &TestMaster::titleNo, last + 1);
    // If the last lesson was 40 and there is no 41, the lowest titleNo is offered. The pointer
    // leads into testMaster itself, so it must not outlive a change to that list.
    if (!next && !lessons.empty())
        next = &*std::ranges::min_element(lessons, {}, &TestMaster::titleNo);
    return {next, last == 0};
}

GradeProgress gradeProgress(const Database& db)
{
    constexpr std::array messages{"がんばろう", "がんばってるね", "いいかんじ！", "すばらしい！"};
    constexpr int stages = messages.size();
    const int total = static_cast<int>(db.mDB.testMaster.size());
    // A lesson whose movie alone has been watched counts as done here.
    const int done = static_cast<int>(db.cDB.userTest.size());

    GradeProgress progress{.lessonsLeft = std::max(total - done, 0)};
    // Of 20 lessons, 5 done gives 20 > 20, which fails and leaves stage 1; 6 done gives 24 > 20
    // and stage 2. Stage 4 needs more than three quarters.
    while (progress.stage < stages && done * stages > total * progress.stage)
        ++progress.stage;
    progress.message = messages[progress.stage - 1];
    for (const KyokaMaster& subject : db.mDB.kyokaMaster)
        progress.subjects.push_back(subjectProgress(db, subject.id));
    return progress;
}

} // namespace torvela
