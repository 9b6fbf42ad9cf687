// The score of a drill run, with a word of praise.

#include "control/furniture.h"
#include "control/prizeChain.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// Draws its figures from the run handed over in the route, so nothing is read from the database
// here.
class DrillResult : public SceneAt<route::drill_result> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        const Marks& marks = params.run.result;
        addTitleBand("title_drill_result.png");
        const Box panel = addPanelAndButton(*this, "result_finish.png", [this] { finish(); }).scaled(0.88);

        const QColor ink = color::text[3];
        add<Text>(panel.down(0, 0.25), params.run.master.title, TextStyle{26, ink});
        const Box score = panel.down(0.28, 0.7);
        // The number of marks serves as the number of questions, since drill_start creates one
        // mark for each.
        add<Text>(score.across(0, 0.38).down(0.25, 1), QString("%1問中　").arg(marks.size()),
                  TextStyle{30, ink, Qt::AlignRight});
        add<Text>(score.across(0.4, 1), QString("%1問　正解！").arg(countRight(marks)),
                  TextStyle{.size = 46, .color = ink, .align = Qt::AlignLeft, .bold = true});
        // Drawn once while the screen is built, so the praise doesn't change as long as it is
        // shown.
        add<Text>(panel.down(0.74, 1), drawPraise(marks, app.freshDraw()), TextStyle{24, ink});
    }

private:
    void finish()
    {
        // The drill's number becomes the list's `index`, which makes the list open at this drill's
        // row.
        makePrizePopUpWindow(*this, {route::drill_detail{params.run.master.no}, params.showPopFlg});
    }
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::drill_result& params)
{
    return parent.add<DrillResult>(app, params);
}

} // namespace torvela
