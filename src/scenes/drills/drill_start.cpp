// A drill's start screen: its name and what it practises.

#include "control/furniture.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// Hands the chosen drill on to the test together with an empty set of marks.
class DrillStart : public SceneAt<route::drill_start> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        addTitleBand("title_drill_start.png");
        // Passing the number lets the list open again at the drill that the child came from.
        addBackButton(route::drill_detail{params.master.no});
        addHomeButton();

        const Box panel =
            addPanelAndButton(*this, "drill_start.png", [this] { beginRun(); }).scaled(0.8, 0.84);
        add<Text>(panel.down(0, 0.55), params.master.title, TextStyle{.size = 42, .bold = true});
        add<Text>(panel.down(0.58, 1), params.master.bookTitle, TextStyle{.size = 21, .wrap = true});
    }

private:
    void beginRun()
    {
        // The marks are made anew for each run, one per question, so nothing carries over from an
        // earlier try.
        leaveFor(route::drill_test{{params.master, Marks(params.master.detail.detail.size())}});
    }
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::drill_start& params)
{
    return parent.add<DrillStart>(app, params);
}

} // namespace torvela
