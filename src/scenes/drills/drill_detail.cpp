// The drill list: the drills won, with their last scores, and how far off the others are.

#include "control/furniture.h"
#include "scenes/scenes.h"

#include <algorithm>

namespace torvela {
namespace {

// Reads the drills once and draws a row for each entry; the rows of drills already won lead to
// their start screens.
class DrillDetail : public SceneAt<route::drill_detail> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        addTitleBand("title_drill_detail.png");
        addBackButton(pressing(soundTable::btnBack, [this] { saveUserAndGoHome(); }));

        auto& list = add<ScrollList>(*this, ScrollList::Grid{int(m_drills.size()), titleSize});
        for (int i = 0; const DrillEntry& drill : m_drills)
            addRow(list.content(), list.cell(i++), drill);
        // Some drills get no row, so drill `index` may stand in an earlier row than its number.
        const auto shown = std::ranges::find(m_drills, params.index, &DrillEntry::no);
        // The first row needs no scrolling, and a drill without a row offers nothing to scroll to.
        // If drill 3 has no row, drill 5 stands at position 3, counted from 0, and that is what
        // openAt gets.
        if (shown != m_drills.begin() && shown != m_drills.end())
            list.openAt(int(shown - m_drills.begin()));
        // In debug mode, names each earned reward whose drill has no questions; the empty action
        // means that nothing follows the alert.
        if (app.appState.debugMode)
            for (const int rewardId : earnedDrillsWithoutQuestions(db))
                ask({"Error", QString("rewardId %1 is ERROR").arg(rewardId)}, {});
    }

private:
    void addRow(Node& list, const Box& box, const DrillEntry& drill)
    {
        // Gray marks a drill not yet won, entry 1 one that is won but has no record, and entry 2
        // one with a record.
        const QColor fill = drill.isGet ? color::drillList[drill.hasRecord ? 2 : 1] : color::gray;
        auto& row = list.add<Shape>(box, Plate{fill, 14});
        const Box inner = row.box().inset(14, 4);
        const QColor ink = drill.isGet ? color::kyoka[drill.detail.kyokaId] : Qt::white;
        row.add<Text>(inner.across(0, 0.54), drill.title,
                      TextStyle{.size = 24, .color = ink, .align = Qt::AlignLeft, .bold = true});
        row.add<Text>(inner.across(0.56, 1), drill.note,
                      TextStyle{17, drill.isGet ? color::text[2] : Qt::white, Qt::AlignRight});
        // Rows of drills not yet won get no tap action. The captured reference stays valid because
        // m_drills is const and lives as long as the scene.
        if (drill.isGet)
            row.onTap(pressingRow(row, soundTable::btnGo,
                                  [this, &drill] { control.goTo(route::drill_start{drill}); }));
    }

    // Filled when the scene is constructed, so it is ready before `create` runs.
    const std::vector<DrillEntry> m_drills = drillEntries(db);
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::drill_detail& params)
{
    return parent.add<DrillDetail>(app, params);
}

} // namespace torvela
