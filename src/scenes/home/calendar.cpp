// The study calendar: the child's study days, month by month.

#include "control/furniture.h"
#include "rules/monthGrid.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

struct DayColors {
    QColor number;
    QColor frame;
};

// The first column is red, the last blue and those between are grey. The number takes the stronger
// shade and the frame the paler one.
DayColors colorsOf(int column)
{
    if (column == 0)
        return {{230, 80, 90}, {250, 185, 190}};
    if (column == MonthGrid::columns - 1)
        return {{60, 120, 220}, {170, 205, 250}};
    return {{90, 90, 96}, {210, 210, 214}};
}

// The month shown lives in m_month. An arrow changes it and calls drawMonth, which reads it afresh
// and rebuilds the title and the grid.
class Calendar : public SceneAt<route::calendar> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        addTitleBand({});
        addBackButton(route::top{});
        // The title has to exist before drawMonth runs at the end of create, since that writes the
        // month's name into it.
        m_title = &add<Text>(titleBand().scaled(0.9, 0.6), "", bandLettering(32));

        constexpr double arrowWidth = 36;
        // Both arrow strips are cut from m_panel before the white plate is added, so the plate and
        // the day cells keep to the space between the arrows.
        m_panel = body();
        addArrow(m_panel.cutLeft(arrowWidth, strokeWidth), [this] { m_month.showPrevious(); });
        // The same picture serves both directions: an x scale of -1 mirrors it for the next month.
        addArrow(m_panel.cutRight(arrowWidth, strokeWidth), [this] { m_month.showNext(); }).setXScale(-1);
        add<Shape>(m_panel, Plate{Qt::white, 16});
        drawMonth();
    }

    // This screen opens 100 ms after it has been made, as its fade ends.
    void willShow() override { Scene::didShow(); }
    // Left empty because willShow has already run the base version by its qualified name, which
    // would otherwise run a second time.
    void didShow() override {}

private:
    Node& addArrow(const Box& strip, const Action& turnPage)
    {
        auto& arrow = add<PictureButton>(strip.sized(strip.w, 100), "cal_nextBtn.png", "cal_nextBtnOver.png");
        arrow.onRelease(choosing(soundTable::btnTouch, [this, turnPage] {
            turnPage();
            drawMonth();
        }));
        return arrow;
    }

    void drawMonth()
    {
        m_title->setText(m_month.title());
        // All cells hang from one node, so removing it clears the whole old month. On the first
        // drawing there is none yet.
        if (m_grid)
            m_grid->remove();
        m_grid = &add();

        constexpr double gap = 4;
        const std::vector<DayCell> cells = m_month.cells(db.cDB.userCalender);
        // The cells have to come as whole weeks, because the division drops a remainder. With
        // seven columns, 35 cells make 5 rows and 42 make 6, and the rows share the panel's
        // height.
        const int weeks = int(cells.size()) / MonthGrid::columns;
        for (int i = 0; const DayCell& cell : cells) {
            const auto [week, column] = std::div(i++, MonthGrid::columns);
            drawDay(m_panel.inset(brankWidth).row(week, weeks, gap).column(column, MonthGrid::columns, gap),
                    cell, colorsOf(column));
        }
    }

    void drawDay(const Box& box, const DayCell& cell, const DayColors& colors)
    {
        m_grid->add<Shape>(box,
                           Plate{cell.isToday ? QColor(255, 248, 170) : Qt::white, 6, colors.frame, 1.5});
        // A cell may have no day. It still gets its box, so the grid stays complete, but no
        // number.
        if (cell.day)
            m_grid->add<Text>(box.scaled(0.8, 0.64), QString::number(*cell.day),
                              TextStyle{36, colors.number});
        if (cell.studied)
            m_grid->add<Picture>(box.sized(0.7 * box.h, 0.7 * box.h), "cal_check.png").setOpacity(0.7);
    }

    MonthGrid m_month{today()};
    Box m_panel;
    Text* m_title = nullptr;
    Node* m_grid = nullptr;
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::calendar& params)
{
    return parent.add<Calendar>(app, params);
}

} // namespace torvela
