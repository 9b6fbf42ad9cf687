/*
 * Drives changes of scene and overlay on a clock that the tests move by hand, and reads their
 * order from a log. Each view writes its name and the hook that was called, its destructor
 * included, so a log entry shows whether a view was only hidden or really destroyed.
 */
#include "support/bareEngine.h"

namespace torvela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NotingView : public View {
public:
    NotingView(Node& parent, const QString& name, QStringList& log) : View(parent, name), m_log(log) {}
    ~NotingView() override { note("destroy"); }

    void create() override { note("create"); }
    void willShow() override { note("willShow"); }
    void didShow() override { note("didShow"); }
    void willHide() override { note("willHide"); }
    void didHide() override { note("didHide"); }

private:
    void note(const QString& event) { m_log.append(name() + ' ' + event); }

    QStringList& m_log;
};

class Scenes : public BareEngine {
protected:
    // Holds the name by value, because the maker is run only after the call that it was passed to
    // has returned.
    SceneManager::Maker view(const QString& name)
    {
        return [this, name](Node& parent) -> View& { return parent.add<NotingView>(name, log); };
    }

    void SetUp() override
    {
        scenes.gotoScene(view("a"), {});
        clock.advance(100);
        log.clear();
    }

    SceneManager& scenes = engine.scenes;
};

TEST_F(Scenes, AChangeWaitsForTheEventToEndAndMakesEvenTheSameSceneAnew)
{
    scenes.gotoScene(view("a"), {Effect::slideLeft, 100});
    EXPECT_THAT(log, IsEmpty());
    // One millisecond short of the 100 ms, both scenes still stand; the old one goes only with the
    // last.
    clock.advance(99);
    EXPECT_THAT(log, ElementsAre("a willHide", "a create", "a willShow"));
    log.clear();
    clock.advance(1);
    EXPECT_THAT(log, ElementsAre("a didHide", "a destroy", "a didShow"));
    EXPECT_EQ(scenes.scene()->pos(), QPointF());
}

TEST_F(Scenes, AnOverlayKeepsTouchesFromItsSceneAndLeavesItStanding)
{
    scenes.scene()->add(stage.screen()).onTap(noting("tap"));
    scenes.showOverlay(view("over"), {Effect::fromTop, 500});
    clock.advance(250);
    EXPECT_LT(scenes.overlay()->y(), 0);
    clock.advance(250);
    // The same point is tapped under the overlay and after it has gone; the log holds one tap,
    // after the destroy.
    tap({300, 200});
    scenes.hideOverlay({Effect::slideUp, 400});
    clock.advance(400);
    tap({300, 200});
    EXPECT_THAT(log, ElementsAre("over create", "over willShow", "over didShow", "over willHide",
                                 "over didHide", "over destroy", "tap"));
}

TEST_F(Scenes, AChangeTakesTheOverlayWithItAndFinishesTheChangeBeforeIt)
{
    scenes.showOverlay(view("over"), {Effect::fromBottom, 500});
    clock.advance(100);
    // The overlay is still on its way in here, at 100 of its 500 ms.
    scenes.gotoScene(view("b"), {});
    clock.advance(50);
    EXPECT_EQ(scenes.overlay(), nullptr);
    scenes.gotoScene(view("c"), {});
    clock.advance(1000);
    EXPECT_EQ(scenes.scene()->name(), "c");
    EXPECT_EQ(root.childNodes().size(), 1U);
}

} // namespace
} // namespace torvela
