/*
 * Builds a database in which every child of every grade has finished everything, and opens any
 * scene on top of it. Filling goes grade by grade and slot by slot: enter the grade, give the slot
 * a pet, then record lessons, prizes and drills for the chosen child. Benchmarks later pick a
 * child and step through the list of scenes.
 */
#include "bench/household.h"

#include "control/prizeChain.h"
#include "rules/prizeCheck.h"
#include "rules/startUp.h"

namespace torvela::bench {

EngineOptions optionsFor(const QString& documents)
{
    return {.assets = TORVELA_ASSETS_DIR, .documents = documents};
}

// The database is built with the selection, so the selection must stay declared before it.
Records::Records(const QString& documents)
    : db({documents, {}, TORVELA_VERSION, {}, downloadZipFileName(Platform::pc)}, selection)
{
    runStartUpSteps(db, downloadVersionFileName(Platform::pc));
}

// The slot is chosen first because db.user() is then the record that gets the pet. The users are
// recounted once it is saved.
void adopt(Database& db, int slot, int charaId)
{
    db.chooseUser(slot);
    UserBasic& user = db.user();
    user.charaId = charaId;
    user.charaName = "ぽち";
    user.charaLevel = 1;
    db.save(user);
    db.recountActiveUsers();
}

void finishGrade(Database& db)
{
    const Transaction all = db.transaction();
    // The first lesson falls a year ago plus one day and each next one a day later, so 365 lessons
    // end about today.
    QDate day = QDate::currentDate().addYears(-1);
    for (const TestMaster& lesson : db.mDB.testMaster) {
        day = day.addDays(1);
        answerLesson(db, lesson, lesson.right, 600'000, day);
    }
    // Prizes come after the lessons, and those already earned are skipped, so none is entered
    // twice.
    for (const RewardConMaster& prize : db.mDB.rewardConMaster)
        if (!isEarned(db, prize.id))
            db.add(UserPrize{prize.id, prize.prizeId, prize.no, prize.ifText});
    // All drills share the day of the last lesson, with every question marked 1.
    for (const DrillEntry& drill : drillEntries(db))
        finishDrill(db, drill, Marks(drill.detail.detail.size(), 1), day);
}

void fillHousehold(const QString& documents)
{
    Records records(documents);
    for (int gakunenn = 1; gakunenn <= gradeCount; ++gakunenn) {
        records.db.enterGrade(gakunenn);
        for (int slot = 1; slot <= slotCount; ++slot) {
            // Neighbouring slots get successive pets: grade 2, slot 3 gives (2 + 3 - 2) % petCount
            // + 1, which is pet 4 while there are more than three.
            adopt(records.db, slot, (gakunenn + slot - 2) % petCount + 1);
            finishGrade(records.db);
        }
    }
}

void chooseChild(Database& db, int gakunenn)
{
    db.enterGrade(gakunenn);
    db.chooseUser(1);
}

route::sub_detail longestLessonList(const Database& db)
{
    const auto lessonsOf = [&db](const KyokaMaster& subject) { return lessonRows(db, subject.id).size(); };
    // Of subjects with equally many lessons the first is taken. There must be at least one
    // subject.
    return {std::ranges::max(db.mDB.kyokaMaster, {}, lessonsOf).id};
}

std::vector<Route> everyScene(const Database& db)
{
    using namespace route;
    // The first lesson and the first drill stand for all, so the database must hold at least one
    // of each.
    const TestMaster& lesson = db.mDB.testMaster.front();
    const DrillEntry drill = drillEntries(db).front();
    const DrillRun finished{drill, Marks(drill.detail.detail.size(), 1)};
    // The order matters: backUpOverlay follows backUp and janken follows top, because show lays an
    // overlay on whatever scene is there.
    return {gakunennSelect{},
            backUp{},
            backUpOverlay{},
            userSelect{},
            charaChoice{},
            settings{},
            top{},
            janken{std::make_shared<PrizeChain>()},
            calendar{},
            movieList{},
            prize_roomList{},
            prize_secretList{},
            prize_skillList{},
            prize_titleList{},
            sub_choice{},
            longestLessonList(db),
            start{lesson},
            study{lesson},
            test{lesson},
            result{lesson, {Answer::right}},
            finish{},
            drill_detail{},
            drill_start{drill},
            drill_test{{drill}},
            drill_goNext{{drill, {1}, 2}},
            drill_result{finished}};
}

void show(Device& device, const Route& route)
{
    constexpr Effect atOnce{Effect::fade, 0};
    Control& control = device.app().control;
    // These two lie over the current scene instead of replacing it, so a suitable scene must be
    // shown before them.
    if (std::holds_alternative<route::janken>(route) || std::holds_alternative<route::backUpOverlay>(route))
        control.showOverlay(route, atOnce);
    else
        control.goTo(route, atOnce);
    device.wait(0);
}

} // namespace torvela::bench
