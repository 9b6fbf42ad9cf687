// The lessons of one subject, with their study times and marks.

#include "control/furniture.h"
#include "control/popUp.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// Fills a scrolling list with one row for each lesson of the subject, under a header that names
// the subject. The route's index decides where the list opens, and tapping a row leads to that
// lesson's start screen.
class SubDetail : public SceneAt<route::sub_detail> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        addTitleBand("title_sub_detail.png");
        addBackButton(pressing(soundTable::btnBack, [this] { control.goTo(route::sub_choice{}); }));
        addHomeButton();
        addHelpButton(pressing(soundTable::btnGo, [this] {
            makePicturePopUp(*this, "pop_subDetail_ex.png", CloseButton::with);
        }));

        const std::vector<LessonRow> rows = lessonRows(db, params.kyoka);
        // The grid is sized from the rows before they are added, so rows and cells have to agree
        // in number; a subject without lessons leaves just the header.
        auto& list = add<ScrollList>(
            *this, ScrollList::Grid{.cells = int(rows.size()), .cellHeight = 66, .headerHeight = titleSize});
        list.content().add<Shape>(list.header(), Plate{Qt::white, radius});
        list.content().add<Picture>(list.header().inset(3), QString("com_kyoka_%1_2.png").arg(params.kyoka));
        for (int i = 0; const LessonRow& row : rows)
            addRow(list.content(), list.cell(i++), row);
        // The index counts from 1 and the cells from 0: index 5 opens the list at cell 4. An index
        // of 0 leaves it at its beginning.
        if (params.index > 0)
            list.openAt(params.index - 1);
    }

private:
    static constexpr double radius = 14;

    void addRow(Node& list, const Box& box, const LessonRow& row)
    {
        auto& plate = list.add<Shape>(box, Plate{color::list[row.answered ? 2 : 1], radius});
        plate.onTap(pressingRow(plate, soundTable::btnGo,
                                [this, &lesson = row.lesson] { control.goTo(route::start{lesson}); }));

        // The columns are fractions of this width and stand edge to edge or nearly so: the first
        // mark ends at 0.845, where the latest begins. Widening one means moving its neighbours.
        const Box inner = plate.box().inset(8, 0);
        const QColor ink = color::text[1];
        plate.add<Text>(inner.across(0, 0.075), QString::number(row.lesson.titleNo),
                        TextStyle{.size = 22, .color = ink, .bold = true});
        addLessonTitle(plate, inner.across(0.09, 0.59), row.lesson.title, LineLimit::fifteenCharacters,
                       {.color = ink, .align = Qt::AlignLeft});
        plate.add<Text>(inner.across(0.6, 0.77), row.time, TextStyle{18, ink, Qt::AlignRight});
        plate.add<Text>(inner.across(0.775, 0.845), row.firstMark, TextStyle{26, ink});
        plate.add<Text>(inner.across(0.845, 0.915), row.latestMark, TextStyle{26, ink});
        // Lessons without a movie get a different picture in the same place.
        plate.add<Picture>(inner.across(0.925, 1).square(),
                           row.lesson.movieUrl.isEmpty() ? "com_clear.png" : "com_movie_2.png");
    }
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::sub_detail& params)
{
    return parent.add<SubDetail>(app, params);
}

} // namespace torvela
