// A child goes through a whole grade, over months, on the real screens.

#include "faults/faultFixture.h"
#include "rules/collections.h"
#include "rules/drills.h"
#include "rules/petLife.h"

namespace torvela {
namespace {

using namespace testing;

struct WholeGrade : FaultFixture, WithParamInterface<int> {
    const int gakunenn = GetParam();

    // The new start is reckoned from the running device's clock, so it has to be read before
    // launch() puts another app in its place.
    void comeBackAfter(int days)
    {
        options.virtualStart = device->engine().clock.localTime().addDays(days);
        launch();
        press(records().cDB.userBasic.front().userName);
    }

    void feedAll()
    {
        // The food is read once, before the loop, as each feeding lowers what foodLeft() gives.
        for (int food = foodLeft(records().user()); food > 0; --food) {
            press("top_feedBtn.png");
            journey::closePopUps(*device);
        }
    }

    /// Two lessons a day, a weekend after every ten, and one in ten wrong.
    void study(int lessons)
    {
        // Lesson 0 comes after three days and lesson 2 after one; lesson 7 is answered wrongly;
        // before lesson 9 all food is fed, and before lesson 49 the child also stays away for 14
        // days and the app starts anew.
        for (int done = 0; done < lessons; ++done) {
            // A fatal failure leaves only study(), so the caller wraps it in
            // ASSERT_NO_FATAL_FAILURE.
            ASSERT_EQ(device->scene(), "top") << "after " << done << " lessons";
            if (done % 10 == 9)
                feedAll();
            if (done % 50 == 49)
                comeBackAfter(14);
            else if (done % 2 == 0)
                journey::passDays(*device, done % 10 == 0 ? 3 : 1);
            journey::takeLesson(*device, done % 10 == 7 ? Answer::wrong : Answer::right);
        }
    }

    void runEveryDrill()
    {
        press("top_selectBtn.png", "top_select_drillBtn.png");
        for (const DrillEntry& drill : drillEntries(records())) {
            ASSERT_TRUE(drill.isGet) << drill.no;
            journey::runDrill(*device, drill);
            EXPECT_TRUE(shows("10問　正解！")) << drill.no;
            press("result_finish.png");
            journey::closePopUps(*device);
        }
    }
};

TEST_P(WholeGrade, EndsWithTheCompletionScreenAndEveryPrize)
{
    launchAndSignUp(gakunenn, gakunenn);
    // Read after the sign-up, when the grade's lessons are loaded. Wrong answers count as studied
    // too, so studyCount must equal this at the end.
    const int lessons = std::ssize(records().mDB.testMaster);
    ASSERT_NO_FATAL_FAILURE(study(lessons));
    ASSERT_EQ(device->scene(), "finish");
    press("finish_BG.png");
    feedAll();
    runEveryDrill();
    EXPECT_THAT(staleCaches(records()), IsEmpty());

    // A new launch, so that the prizes counted below come from the files.
    comeBackAfter(1);
    const auto earned = [this](PrizeKind kind) {
        return std::ranges::count_if(collection(records(), kind), [](const CollectionEntry& entry) {
            return entry.isGet && entry.no > 0;
        });
    };
    EXPECT_EQ(earned(PrizeKind::room), 5);
    EXPECT_EQ(earned(PrizeKind::secret), 30);
    EXPECT_EQ(earned(PrizeKind::skill), skillCount);
    EXPECT_EQ(records().cDB.userDrill.size(), records().mDB.drillMaster.size());
    EXPECT_EQ(records().user().studyCount, lessons);
    EXPECT_GT(records().user().dayCountCount, 10);
}

// Range leaves out its end, hence the + 1. Starting at gradeCount runs the last grade alone, and
// starting at 1 runs them all.
INSTANTIATE_TEST_SUITE_P(Grade, WholeGrade, Range(shortOrLong(gradeCount, 1), gradeCount + 1),
                         PrintToStringParamName());

} // namespace
} // namespace torvela
