// The database files: making them, loading from them and writing to them.

#include "base/dates.h"
#include "bench/household.h"
#include "bench/measure.h"

#include <QTemporaryDir>

namespace torvela::bench {
namespace {

// The folder is made outside the timed call, so only the records are measured, including their
// closing, since they are destroyed inside the inner lambda.
void firstRun(State& state)
{
    const Samples times = sample(state, [] {
        const QTemporaryDir documents;
        return wallMs([&] { const Records records(documents.path()); });
    });
    report(state, "eight files made and seeded, wall ms", median(times), 100);
}
BENCHMARK(firstRun)->Iterations(9);

void enterGrade(State& state)
{
    Records records(household());
    int gakunenn = 0;
    // The count goes up before each call, so the runs take grades 1 to gradeCount, one each, and
    // the worst grade is reported.
    const Samples times =
        sample(state, [&] { return processorMs([&] { chooseChild(records.db, ++gakunenn); }); });
    report(state, "with a child's records, processor ms", worst(times), 10);
}
BENCHMARK(enterGrade)->Iterations(gradeCount);

void answer(State& state)
{
    const QTemporaryDir documents;
    Records records(documents.path());
    Database& db = records.db;
    db.enterGrade(gradeCount);
    adopt(db, 1, 1);
    QDate day = QDate::currentDate();
    {
        const Transaction all = db.transaction();
        // Ten years of days, one row each and about 3,650 in all, ending a year before today. The
        // block closes the transaction before finishGrade runs.
        for (QDate past = day.addYears(-11); past < day.addYears(-1); past = past.addDays(1))
            db.add(UserCalender{.dateValue = dateText(past)});
    }
    finishGrade(db);

    const auto costFor = [&](int slot) {
        adopt(db, slot, 1);
        const TestMaster& lesson = db.mDB.testMaster.front();
        return wallMs([&] { answerLesson(db, lesson, lesson.right, 600'000, day); });
    };
    // Slot 1 keeps its long history while slot 2 is cleared and adopted again for each ratio. At 3
    // ms against 2 ms the ratio is 1.5.
    const Samples ratios = sample(state, [&] {
        day = day.addDays(1);
        db.deleteUserData(2);
        return costFor(1) / costFor(2);
    });
    report(state, "after ten years, times a new child's", median(ratios), 2);
}
BENCHMARK(answer)->Iterations(31);

} // namespace
} // namespace torvela::bench
