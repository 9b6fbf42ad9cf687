// The title collection, where the title on the home screen is chosen.

#include "control/furniture.h"
#include "rules/collections.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// The chosen title is kept in the database and marked by one outline. A tap stores the new number
// and moves the outline, without building the list again.
class TitleList : public SceneAt<route::prize_titleList> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        addTitleBand("title_titleList.png");
        addBackButton(route::top{});

        const std::vector<CollectionEntry> titles = collection(db, PrizeKind::title);
        auto& list = add<ScrollList>(*this, ScrollList::Grid{int(titles.size()), 1.1 * titleSize});
        for (int i = 0; const CollectionEntry& title : titles)
            addCell(list.content(), list.cell(i++), title);
    }

private:
    // The plate, the text margin and the outline share this radius, so the outline follows the
    // corners of its cell.
    static constexpr double radius = 14;

    void addCell(Node& list, const Box& box, const CollectionEntry& title)
    {
        auto& cell = list.add<Shape>(box, Plate{title.isGet ? Qt::white : color::gray, radius});
        const Box lines = cell.box().inset(radius, strokeWidth);
        cell.add<Text>(
            lines.down(0, 0.6), title.caption,
            TextStyle{.size = 25, .color = title.isGet ? color::text[1] : Qt::white, .bold = true});
        cell.add<Text>(lines.down(0.6, 1), title.ifText,
                       TextStyle{16, title.isGet ? color::text[2] : Qt::white});

        // This runs while the list is being built and marks the title chosen earlier. If no entry
        // has that number, m_outline stays null until the first choice.
        if (title.no == db.user().titleId)
            outline(cell);
        // A title not yet won shows its texts, including ifText, on gray but cannot be tapped. The
        // number is copied because the entries do not outlive create.
        if (title.isGet)
            cell.onTap(choosing(soundTable::btnTouch, [this, &cell, no = title.no] {
                chooseTitle(db, no);
                outline(cell);
            }));
    }

    void outline(Shape& cell)
    {
        // The outline is a child of the cell it marks, so it cannot simply be moved. The old one
        // is removed and a new one is made in the new cell. Its transparent fill leaves the texts
        // visible.
        if (m_outline)
            m_outline->remove();
        m_outline = &cell.add<Shape>(cell.box(), Plate{Qt::transparent, radius, color::chosen, strokeWidth});
    }

    Shape* m_outline = nullptr;
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::prize_titleList& params)
{
    return parent.add<TitleList>(app, params);
}

} // namespace torvela
