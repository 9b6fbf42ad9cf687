/*
 * Drives the collection screens and the study calendar with taps, back keys and relaunches, and
 * judges them by the pictures, texts, sounds and scene name that result. Tests of a collection
 * write the prizes into the records first and open the screen from the sub menu afterwards, so
 * that it is built from them. A second fixture measures the skill labels on a narrow display.
 */
#include "scenes/childAtHome.h"

namespace torvela {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class Collections : public ChildAtHome {
protected:
    void openCollection(const QString& kind) { press("top_subMenu.png", "top_" + kind + "Btn.png"); }
};

TEST_F(Collections, OnlyAnEarnedRoomOrTitleCanBeChosenAndTheHomeScreenShowsIt)
{
    earn(PrizeKind::room, 1);
    earn(PrizeKind::title, 2);
    openCollection("room");
    device->tap("top_BG_1_1.png");
    press("top_BG_1_0.png", "のこり32問"); // the first during the click
    pressBackKey();
    EXPECT_TRUE(shows("top_BG_1_1.png"));

    openCollection("title");
    // The second press hits a title not yet earned and must leave the first choice standing, even
    // after a relaunch.
    press("みちしるべ　はっけん", "？？？#1");
    killAndComeBack();
    EXPECT_TRUE(shows("top_BG_1_1.png"));
    EXPECT_THAT(device->texts(), IsSupersetOf({"みちしるべ　はっけん", "なまえ"}));

    openCollection("title");
    press("なし");
    pressBackKey();
    // Choosing no title takes the name away as well: the grade is the only text left.
    EXPECT_THAT(device->texts(), ElementsAre("1年"));
}

TEST_F(Collections, AnEarnedSecretOpensACardThatTheBackKeyLeavesAlone)
{
    earn(PrizeKind::secret, 2);
    records().user().feedFood = 5;
    openCollection("secret");
    // feedFood counts the pieces eaten, so at 5 a hint of 3 more puts this secret at 8; pressing
    // it opens no card.
    press("あとエサ3個");
    EXPECT_FALSE(shows("✕"));
    press("あかい　スカーフ");
    pressBackKey();
    EXPECT_TRUE(shows("secret/prize_secret_1_2.png"));
    press("✕");
    pressBackKey();
    EXPECT_EQ(device->scene(), "top");
}

TEST_F(Collections, AnEggHasNoSkillToPerform)
{
    openCollection("skill");
    EXPECT_THAT(device->texts(), Contains("？？？？？？").Times(4));
    device->takeSounds();
    press("あとエサ10個", "@pet");
    EXPECT_THAT(device->takeSounds(), ElementsAre(soundTable::chara));
}

TEST_F(Collections, ASkillIsPerformedInFullEachTimeAndOnceThroughSuspends)
{
    earn(PrizeKind::skill, 2);
    records().user().charaLevel = 2;
    openCollection("skill");
    for (int performance = 0; performance < 2; ++performance) {
        const Clock::Ms began = device->engine().clock.now();
        device->takeSounds();
        device->tap("たから　ほり");
        pester({"たから　ほり", "つるで　ブランコ", "com_triangule.png"});
        // A single button sound for the whole performance shows that the repeated taps were
        // refused.
        EXPECT_THAT(device->takeSounds(), ElementsAre(soundTable::btnGo));
        // This is 160 ticks in milliseconds; a performance cut short by a suspend would end
        // sooner. pester looks every 100 ms, so the time is that coarse.
        EXPECT_GT(device->engine().clock.now() - began, 1000 * 160 / Clock::ticksPerSecond);
    }
    pressBackKey();
    EXPECT_EQ(device->scene(), "top");
}

class NarrowCollections : public Collections {
protected:
    void SetUp() override
    {
        // Must precede the base SetUp, which launches the app on this screen.
        options.screen.size = {512, 384};
        Collections::SetUp();
    }

    // Walks the tree depth first, a button before its children, and skips buttons without text.
    // The pointers lead into the live scene, so collect them again after a change of scene.
    std::vector<Text*> buttonLabels(Node& node)
    {
        std::vector<Text*> labels;
        if (auto* button = dynamic_cast<PlateButton*>(&node); button && !button->label().text().isEmpty())
            labels.push_back(&button->label());
        for (Node* child : node.childNodes())
            std::ranges::copy(buttonLabels(*child), std::back_inserter(labels));
        return labels;
    }

    void expectLabelsOfOneSizeAndWholeWords();
};

TEST_F(NarrowCollections, TheSkillButtonsLabelsShareTheOneSizeAtWhichEachFits)
{
    earn(PrizeKind::skill, 5);
    records().user().charaLevel = 4;
    // Pet 1's skills are spaced into phrases; pet 4's are single words in katakana.
    for (const int charaId : {1, 4}) {
        records().user().charaId = charaId;
        visit(route::top{});
        openCollection("skill");
        expectLabelsOfOneSizeAndWholeWords();
        if (charaId == 1) {
            // Its longest name takes two lines through its space, so that the row is set larger than a
            // line of eight characters would allow.
            const std::vector<Text*> labels = buttonLabels(device->engine().stage.sceneLayer());
            // In a box 160 wide, eight characters on one line get 20 each, so the size must exceed
            // 24.
            EXPECT_GT(labels.front()->shownSize(), 1.2 * labels.front()->box().w / 8);
        }
        pressBackKey();
    }
}

void NarrowCollections::expectLabelsOfOneSizeAndWholeWords()
{
    const std::vector<Text*> labels = buttonLabels(device->engine().stage.sceneLayer());
    ASSERT_EQ(labels.size(), 5);
    for (Text* label : labels) {
        EXPECT_NEAR(label->shownSize(), labels.front()->shownSize(), 0.01) << label->text().toStdString();
        EXPECT_LE(label->extent().width(), label->box().w + 0.5) << label->text().toStdString();
        EXPECT_LE(label->extent().height(), label->box().h + 0.5) << label->text().toStdString();
        const QStringList phrases = label->text().split(u'　');
        for (const TextLine& line : label->lines())
            for (const QString& part : line.text.split(u'　'))
                EXPECT_TRUE(phrases.contains(part)) << "a word broken in " << label->text().toStdString();
    }
}

TEST_F(Collections, TheCalendarMarksEveryStudyDayAfterTheClockWasSetBack)
{
    const auto marks = [this] { return device->pictures().count("cal_check.png"); };
    // From 5 April on, the lessons fall on 5 April, 26 March and 6 April: two marks in April, one
    // in March.
    for (const int days : {0, -10, 11}) {
        journey::passDays(*device, days);
        journey::takeLesson(*device);
    }
    press("top_calendar_6.png");
    EXPECT_TRUE(shows("2027年　４月"));
    EXPECT_EQ(marks(), 2);
    press("cal_nextBtn.png#1");
    EXPECT_EQ(marks(), 1);
    // Three steps on from March would reach June, but the calendar stops at May.
    press("cal_nextBtn.png#2", "cal_nextBtn.png#2", "cal_nextBtn.png#2");
    EXPECT_TRUE(shows("2027年　５月"));
    EXPECT_EQ(marks(), 0);
    pressBackKey();
    EXPECT_EQ(device->scene(), "top");
}

} // namespace
} // namespace torvela
