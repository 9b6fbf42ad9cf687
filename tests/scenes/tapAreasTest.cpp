// Every control that a child presses takes a fingertip square at least, and leaves its neighbours theirs,
// in each shape of screen.

#include "scenes/childAtHome.h"

namespace torvela {
namespace {

/// A control: where it can be reached on the screen now, and where once its list has scrolled it into view.
struct Reach {
    Node* node;
    QRectF area;
    QRectF whole;
    bool inList;
};

QString nameOf(const Node& node)
{
    if (const auto text = node.shownText())
        return *text;
    if (const auto picture = node.shownPicture())
        return *picture;
    for (const Node* child : node.childNodes())
        if (const QString name = nameOf(*child); !name.isEmpty())
            return name;
    return {};
}

QString describe(const Reach& reach)
{
    const QRectF& a = reach.area;
    return QString("\"%1\" %2x%3 at %4,%5")
        .arg(nameOf(*reach.node))
        .arg(a.width(), 0, 'f', 1)
        .arg(a.height(), 0, 'f', 1)
        .arg(a.x(), 0, 'f', 1)
        .arg(a.y(), 0, 'f', 1);
}

void collect(Node& node, QRectF clip, std::vector<Reach>& found, bool inList = false)
{
    if (!node.isVisible() || node.effectiveOpacity() <= 0)
        return;
    if (node.flags().testFlag(QGraphicsItem::ItemClipsChildrenToShape)) {
        clip &= node.mapRectToScene(node.box().rect());
        inList = true;
    }
    // The rows of a wheel are left out: the wheel as a whole is what a finger turns.
    if (node.takesTouches() && node.reachGrows()) {
        const QRectF whole = node.mapRectToScene(node.reach());
        if (const QRectF area = whole & clip; !area.isEmpty())
            found.push_back({&node, area, whole, inList});
    }
    for (Node* child : node.childNodes())
        collect(*child, clip, found, inList);
}

class TapAreas : public ChildAtHomeInShape {
protected:
    /// What is wrong with the controls that a finger can reach on the screen as it stands.
    void check(const QString& where)
    {
        Stage& stage = device->engine().stage;
        std::vector<Reach> all;
        collect(stage.sceneLayer(), stage.screen().rect(), all);
        // What lies behind a pop-up's backdrop, or under a bar, is reached only where a finger finds it.
        std::vector<Reach> reached;
        for (Reach reach : all) {
            QRectF found;
            constexpr int steps = 24;
            for (int i = 0; i <= steps; ++i)
                for (int j = 0; j <= steps; ++j) {
                    const QPointF at(reach.area.left() + reach.area.width() * i / steps,
                                     reach.area.top() + reach.area.height() * j / steps);
                    if (stage.hitTest(at) == reach.node)
                        found |= QRectF(at, QSizeF(0.001, 0.001));
                }
            reach.area = found;
            if (!found.isEmpty())
                reached.push_back(reach);
        }

        // A child's fingertip, written out rather than taken from the engine, so that a smaller figure there
        // is caught. The screen's edge ends what a finger can reach, but for a list's row, which scrolls.
        constexpr double fingertip = 44;
        constexpr double slack = 0.01;
        for (auto one = reached.begin(); one != reached.end(); ++one) {
            const QRectF touched = one->inList ? one->whole : one->whole & stage.screen().rect();
            if (touched.width() < fingertip - slack || touched.height() < fingertip - slack)
                ADD_FAILURE() << qPrintable(where + ", " + GetParam().name + ": " + describe(*one) +
                                            " is too small");
            for (auto other = one + 1; other != reached.end(); ++other) {
                const QRectF both = one->area & other->area;
                // A control that lies on a greater one, as the buttons on the room that the pet stands in, is
                // no neighbour of it.
                const bool nested = one->area.contains(other->area) || other->area.contains(one->area);
                if (both.width() > slack && both.height() > slack && !nested)
                    ADD_FAILURE() << qPrintable(where + ", " + GetParam().name + ": " + describe(*one) +
                                                " overlaps " + describe(*other));
            }
        }
        EXPECT_FALSE(reached.empty()) << qPrintable(where);
    }

    void checkRoute(const Route& route)
    {
        visit(route);
        check(device->scene());
    }

    /// A question of the drills that has this many answer buttons.
    route::DrillRun runWithButtons(const std::vector<DrillEntry>& drills, int buttonNum)
    {
        for (const DrillEntry& drill : drills)
            for (size_t q = 0; q < drill.detail.detail.size(); ++q)
                if (drill.detail.detail[q].buttonNum == buttonNum)
                    return {drill, Marks(drill.detail.detail.size(), 0), int(q) + 1};
        ADD_FAILURE() << "no question has " << buttonNum << " buttons";
        return {drills.front(), Marks(drills.front().detail.detail.size(), 0), 1};
    }
};

TEST_P(TapAreas, EveryControlTakesAFingertipAndLeavesItsNeighboursTheirs)
{
    earn(PrizeKind::drill, 3);
    earn(PrizeKind::skill, 2);
    earn(PrizeKind::room, 2);
    earn(PrizeKind::title, 2);
    earn(PrizeKind::secret, 2);
    records().user().charaLevel = 2;
    records().user().studyCount = 1;

    checkRoute(route::top{});
    press("top_subMenu.png");
    check("the collection menu");
    press("top_startBtn.png");
    check("the lesson pop-up");
    press("✕", "top_selectBtn.png");
    check("the study pop-up");
    press("✕");

    for (const Route& route :
         {Route{route::calendar{}}, Route{route::movieList{}}, Route{route::prize_roomList{}},
          Route{route::prize_secretList{}}, Route{route::prize_skillList{}}, Route{route::prize_titleList{}},
          Route{route::sub_choice{}}, Route{route::sub_detail{}}, Route{route::drill_detail{}},
          Route{route::finish{}}, Route{route::gakunennSelect{}}, Route{route::userSelect{}},
          Route{route::charaChoice{}}, Route{route::backUp{}}})
        checkRoute(route);

    const auto withMovie = std::ranges::find_if(
        records().mDB.testMaster, [](const TestMaster& lesson) { return !lesson.movieUrl.isEmpty(); });
    ASSERT_NE(withMovie, records().mDB.testMaster.end());
    const TestMaster lesson = *withMovie;
    checkRoute(route::start{lesson});
    checkRoute(route::study{lesson});
    checkRoute(route::test{lesson});
    checkRoute(route::result{lesson, {.answer = Answer::wrong}});

    const std::vector<DrillEntry> drills = drillEntries(records());
    checkRoute(route::drill_start{drills.front()});
    for (int buttonNum = 2; buttonNum <= 4; ++buttonNum)
        checkRoute(route::drill_test{runWithButtons(drills, buttonNum)});
    checkRoute(route::drill_result{runWithButtons(drills, 4), {}});

    visit(route::settings{});
    check("settings");
    press("へんこう");
    check("the name pop-up");
    press("✕", "じかんをかえる");
    check("the reminder pop-up");
}

INSTANTIATE_TEST_SUITE_P(Shapes, TapAreas, everyScreenShape());

} // namespace
} // namespace torvela
