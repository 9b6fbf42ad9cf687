// The grade's topic movies, one cell each. Those that the child has played are tinted.

#include "control/furniture.h"
#include "control/movie.h"
#include "rules/topicMovies.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// One id stands for two subjects together, which addSubjectIcons shows as the icons 3 and 4.
constexpr int scienceAndSocialStudies = 5;

void addSubjectIcons(Node& cell, const Box& area, int kyokaId)
{
    // An id of 5 gives two icons side by side, each in half of the area. Another id gives its own
    // icon over the full width.
    const auto subjects = kyokaId == scienceAndSocialStudies ? std::vector{3, 4} : std::vector{kyokaId};
    const int count = static_cast<int>(subjects.size());
    for (int index = 0; index < count; ++index)
        cell.add<Picture>(area.column(index, count), QString("com_kyoka_%1_2.png").arg(subjects[index]));
}

// The cells are built once, in create. Playing a movie writes to the database and then tints that
// one cell again, so the list needs no rebuilding.
class MovieList : public SceneAt<route::movieList> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        addTitleBand("title_movieList.png");
        addBackButton(pressing(soundTable::btnBack, [this] { saveUserAndGoHome(); }));

        const std::vector<MovieMaster> movies = topicMovies(db);
        auto& list = add<ScrollList>(*this, ScrollList::Grid{.cells = static_cast<int>(movies.size()),
                                                             .cellHeight = 1.15 * titleSize,
                                                             .headerHeight = 0.8 * titleSize});
        list.content().add<Picture>(list.header(), "movieList_subTitle.png");
        int index = 0;
        for (const MovieMaster& movie : movies)
            addCell(list.content(), list.cell(index++), movie);
    }

private:
    void addCell(Node& parent, const Box& box, const MovieMaster& movie)
    {
        auto& cell = parent.add<Shape>(box, panelPlate);
        showWhetherPlayed(cell, movie);
        // The icons take the left third of the cell and the title the other two thirds.
        addSubjectIcons(cell, cell.box().across(0, 1.0 / 3).inset(8), movie.kyokaId);
        const Box titleArea = cell.box().across(1.0 / 3, 1).scaled(0.94, 0.7);
        // The lettering follows the width of its area: 300 wide gives a size of 20. A longer title
        // wraps.
        cell.add<Text>(titleArea, movie.title,
                       TextStyle{.size = titleArea.w / 15, .color = color::text[1], .wrap = true});
        // The movie is captured by value, because the vector it comes from ends with create while
        // the tap may come much later. The cell is held by reference, as it stays in the list.
        cell.onTap(pressingRow(cell, soundTable::btnTouch, [this, &cell, movie] { play(cell, movie); }));
    }

    void showWhetherPlayed(Shape& cell, const MovieMaster& movie)
    {
        // The tint is read from the database: entry 2 for a played movie and entry 1 for one that
        // is not.
        cell.setFill(color::drillList[hasPlayed(db, movie) ? 2 : 1]);
    }

    void play(Shape& cell, const MovieMaster& movie)
    {
        const auto record = [&] {
            // The play has to be recorded first, since the tint is looked up in those records.
            recordPlay(db, movie, today());
            showWhetherPlayed(cell, movie);
        };
        playMovie(*this, movie.url, record, [this] { openLock(); });
        cell.setVeiled(false);
    }
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::movieList& params)
{
    return parent.add<MovieList>(app, params);
}

} // namespace torvela
