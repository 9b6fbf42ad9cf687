/*
 * Checks the home screen: the pet from egg to hatching, its feeding and its words, then the sub
 * menu, the start pop-up and the debug button. Tests put values straight into the records and
 * often enter the screen anew to show them. To catch a hatching midway they use goTo and a short
 * wait instead of visit, which would let it run out.
 */
#include "scenes/childAtHome.h"

namespace torvela {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Home : public ChildAtHome {
protected:
    // The lesson hatches the egg. The food is set after it so that the amount is exact, and the
    // sounds so far are dropped so that a test hears only its own.
    void hatchWithFood(int food)
    {
        journey::takeLesson(*device);
        records().user().getFood = food;
        visit(route::top{});
        device->takeSounds();
    }

    /// The animations that the screen has registered, in order.
    QStringList takenAnimations()
    {
        QStringList names;
        const auto* scene = dynamic_cast<const Scene*>(device->engine().scenes.scene());
        if (scene && scene->playerSet())
            for (const AnimationRecord* record : scene->playerSet()->records())
                names << record->name;
        return names;
    }

    QStringList stashedTimers()
    {
        QStringList keys;
        for (const auto& [key, timer] : device->app().appState.timerStash)
            if (timer.isPending())
                keys << key;
        return keys;
    }

    bool says(int level)
    {
        // Any line of the level will do, so a test need not know which one the pet picked.
        return std::ranges::any_of(records().mDB.oneWordMaster, [&](const OneWordMaster& line) {
            return line.charaId == 1 && line.level == level && shows(line.word);
        });
    }
};

TEST_F(Home, AnEggWobblesFor700MsAndHasNothingToEat)
{
    device->takeSounds();
    device->tap("@pet");
    // At 699 ms the second tap is lost, as the single pet sound below shows; 1 ms later the screen
    // takes presses again.
    device->wait(699);
    device->tap("@pet");
    EXPECT_FALSE(device->lockOpen());
    device->wait(1);
    press("top_feedBtn.png");
    EXPECT_THAT(device->takeSounds(), ElementsAre(soundTable::chara, soundTable::btnGo));
    EXPECT_EQ(storedUser("feedFood, lastFeedDate"), "0|");
}

TEST_F(Home, AnEggWithFoodIsFedAndWinsItsPrize)
{
    records().user().getFood = 1;
    press("top_feedBtn.png", "やったね");
    EXPECT_EQ(storedUser("feedFood, charaLevel"), "1|0");
    EXPECT_TRUE(shows("anime_1_egg.png"));
}

TEST_F(Home, AHatchingRunsOnceAndUndisturbedThroughSuspends)
{
    records().user().studyCount = 1;
    records().user().getFood = 2;
    device->takeSounds();
    device->app().control.goTo(route::top{});
    device->wait(200);
    // The level is already stored while the animation runs, so it does not depend on the
    // animation's end.
    EXPECT_EQ(storedUser("charaLevel"), "1");
    pester({"top_feedBtn.png", "top_startBtn.png", "anime_1_egg.png", "OK"});
    // No button sound is among them, so the taps on feed, start, egg and OK were all ignored.
    EXPECT_THAT(device->takeSounds(), ElementsAre("kouma.mp3", "smoke1.mp3", soundTable::pop1));
    EXPECT_TRUE(shows("pop_egg.png"));

    press("OK");
    const qsizetype texts = device->texts().size();
    press("@pet");
    EXPECT_EQ(device->texts().size(), texts + 1) << "it has the words of level 1";
    killAndComeBack();
    EXPECT_FALSE(shows("pop_egg.png") || shows("anime_1_egg.png"));
}

TEST_F(Home, TakesThePetsFiveBaseMotionsAndTheCloudsAfterThemForAHatching)
{
    const QStringList five{"charaId1_1_1", "charaId1_2_1", "charaId1_3_1", "charaId1_4_1", "charaId1_4_2"};
    EXPECT_THAT(takenAnimations(), testing::IsEmpty()) << "an egg";
    records().user().studyCount = 1;
    device->app().control.goTo(route::top{});
    device->wait(200);
    EXPECT_EQ(takenAnimations(), five + QStringList{"egg_birth"});
    settle();
    press("OK");
    visit(route::top{});
    EXPECT_EQ(takenAnimations(), five);
}

TEST_F(Home, TheHatchingAndAFeedingPollTheirFramesUnderKeysOfTheirOwn)
{
    records().user().studyCount = 1;
    records().user().getFood = 1;
    device->app().control.goTo(route::top{});
    device->wait(200);
    EXPECT_THAT(stashedTimers(), ElementsAre("top2_1"));
    settle();
    press("OK");
    device->tap("top_feedBtn.png");
    device->wait(500);
    // ElementsAre allows no other key, so the hatching's timer must be gone and the feeding's must
    // not reuse its key.
    EXPECT_THAT(stashedTimers(), ElementsAre("top1_1"));
}

TEST_F(Home, AFeedingTakesOnePieceThroughSuspendsAndAnnouncesTheFirstSecret)
{
    hatchWithFood(100);
    // 100 pieces are shown as 99+; after one is eaten, the exact 99 appears.
    EXPECT_TRUE(shows("99+"));
    device->tap("top_feedBtn.png");
    pester({"top_feedBtn.png", "top_calendarBtn.png"});
    EXPECT_THAT(device->takeSounds(), ElementsAre(soundTable::btnGo, "se_eat.mp3", soundTable::pop2));
    EXPECT_EQ(storedUser("feedFood, lastFeedDate"), "1|2027/4/5");
    EXPECT_THAT(device->texts(),
                Contains("おめでとう！\nぼうけんねこのひみつ、\n「じまんの　ゴーグル」\nをてにいれたよ！"));
    journey::closePopUps(*device);
    EXPECT_TRUE(shows("99"));

    // One piece is left after this feeding, and a single piece shows no number.
    records().user().getFood = 2;
    press("top_feedBtn.png");
    EXPECT_THAT(device->texts(), ElementsAre("1年")) << "no badge and no pop-up";
}

TEST_F(Home, ANeglectedPetSaysSoUntilTheRoomIsTouched)
{
    hatchWithFood(2);
    journey::passDays(*device, 10);
    press("@pet");
    EXPECT_TRUE(says(OneWordMaster::absenceLevel));
    device->tapAt({5, 200});
    EXPECT_FALSE(says(OneWordMaster::absenceLevel));

    journey::takeLesson(*device);
    // The lesson has ended the absence but not the hunger, so the same touch now brings a hungry
    // line.
    press("@pet");
    EXPECT_TRUE(says(OneWordMaster::hungryLevel));
    press("top_feedBtn.png");
    EXPECT_FALSE(says(OneWordMaster::hungryLevel));
    EXPECT_EQ(storedUser("hungryCount"), "1");
}

TEST_F(Home, TheSubMenuActsOnlyWhileUnfoldedAndATouchOnThePetFoldsIt)
{
    hatchWithFood(0);
    device->tap("top_subMenu.png");
    device->wait(400);
    // At 400 ms the menu is still unfolding, so its button must not act; the last press of this
    // test comes after the menu has settled and gets through.
    press("top_titleBtn.png");
    EXPECT_EQ(device->scene(), "top");
    press("@pet");
    device->wait(450);
    EXPECT_FALSE(shows("top_titleBtn.png"));
    press("top_subMenu.png", "top_titleBtn.png");
    EXPECT_EQ(device->scene(), "prize_titleList");
}

TEST_F(Home, TheStartPopUpMakesEachMarkerOnlyWhenItIsNeeded)
{
    const QString markers = "SELECT kyoka, no FROM userIndex";
    device->tap("top_startBtn.png");
    EXPECT_EQ(stored(markers), "0|0") << "the offer is worked out before the click";
    EXPECT_FALSE(shows("top_start_goSubChoiceBtn.png"));
    settle();
    // Opening the pop-up again must not add a second 0|0; the 1|0 row comes only with the start
    // button.
    press("✕", "top_startBtn.png");
    EXPECT_EQ(stored(markers), "0|0");
    press("top_start_goStartBtn1.png");
    EXPECT_EQ(stored(markers), "0|0;1|0");
    EXPECT_TRUE(shows(records().mDB.testMaster.front().title));
}

TEST_F(Home, OnlyDebugModeCanSetTheDatesBack)
{
    EXPECT_FALSE(shows("日付を戻す"));
    journey::takeLesson(*device);
    config.debug = true;
    killAndComeBack();
    // Goes one day back: the lesson of 5 April moves to 4 April, while an empty feeding date stays
    // empty.
    press("日付を戻す");
    EXPECT_EQ(stored("SELECT dateValue FROM userCalender_1"), "2027/4/4");
    EXPECT_EQ(storedUser("lastFeedDate"), "");
}

} // namespace
} // namespace torvela
