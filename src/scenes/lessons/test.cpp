// The check question: the child gives the number of the answer chosen in the workbook.

#include "control/furniture.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

class Test : public SceneAt<route::test> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        addTitleBand("title_test.png");
        Box answers = body().inset(brankWidth, 2);
        const Box panel = answers.cutTop(titleSize, 1.4 * brankWidth);
        add<Shape>(panel, panelPlate);
        add<Text>(panel.scaled(0.8), params.master.subTitle, TextStyle{32});

        for (int button = 1; button <= params.master.buttonNum; ++button)
            addPlateButton(*this, placeOf(button, answers), QString("test_choices%1.png").arg(button),
                           [this, button] { answer(button); });
    }

private:
    /// Two to a row; one that is left over stands in the middle.
    Box placeOf(int button, const Box& area) const
    {
        constexpr double gap = 1.4 * brankWidth;
        const int count = params.master.buttonNum;
        const auto [row, column] = std::div(button - 1, 2);
        const bool alone = button == count && column == 0;
        return area.row(count > 2 ? row : 0.5, 2, gap).column(alone ? 0.5 : column, 2, gap);
    }

    void answer(int button)
    {
        if (!takePress())
            return;
        const route::result result{params.master,
                                   answerLesson(db, params.master, button, params.timeValue, today())};
        click(soundTable::btnGo, [this, result] { leaveFor(result); });
    }
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::test& params)
{
    return parent.add<Test>(app, params);
}

} // namespace torvela
