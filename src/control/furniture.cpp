#include "control/furniture.h"

#include "dbUtil/builtInData.h"

namespace torvela {
namespace {

constexpr double listGap = 8;

Box belowTitleBand(const Scene& scene)
{
    const double top = scene.titleBand().bottom() + Scene::strokeWidth;
    return {scene.safeArea.x, top, scene.safeArea.w, scene.safeArea.bottom() - top};
}

} // namespace

PlateButton& addPlateButton(Node& parent, const Box& box, const QString& picture, Action pressed,
                            const Plate& plate)
{
    auto& button = parent.add<PlateButton>(box, ButtonLook{plate});
    button.face().add<Picture>(button.box().inset(5), picture);
    button.onRelease(std::move(pressed));
    return button;
}

Box addPanelAndButton(Scene& scene, const QString& buttonPicture, Action clicked)
{
    Box panel = scene.body().inset(Scene::brankWidth, Scene::strokeWidth);
    addPlateButton(scene, panel.cutBottom(1.2 * scene.titleSize, 1.6 * Scene::brankWidth).scaled(0.5, 1),
                   buttonPicture, scene.pressing(soundTable::btnGo, std::move(clicked)));
    scene.add<Shape>(panel, panelPlate);
    return panel;
}

void addGradeBadge(Scene& scene, const Box& box, double radius)
{
    const int gakunenn = scene.app.appState.gakunenn;
    const QColor ink = color::gakunenn[gakunenn];
    scene.add<Shape>(box, Plate{Qt::white, radius, ink, 4});
    scene.add<Text>(box.scaled(0.75), QString("%1年").arg(gakunenn),
                    TextStyle{.size = box.w * 0.42, .color = ink, .bold = true});
}

Phrasing titlePhrasing(const QString& title)
{
    const builtIn::TitlePhrases* marked = builtIn::phrasesOf(title);
    if (marked == nullptr)
        return std::nullopt;
    std::vector<PhrasePlace> places;
    for (const int at : marked->places)
        places.push_back({at});
    for (const int at : marked->weakPlaces)
        places.push_back({at, true});
    return places;
}

void addLessonTitle(Node& parent, const Box& area, const QString& title, LineLimit limit, TextStyle style)
{
    const Phrasing phrasing = titlePhrasing(title);
    LineBreaking& breaking = parent.stage().lineBreaking();
    const auto wrappedHeight = [&](const QString& text, double size, double width) {
        return wrappedTextHeight(text, size, width, breaking, phrasing);
    };
    const TitleSize fitted = lessonTitleSize(title, area.rect().size(), limit, {textWidth, wrappedHeight});
    style.size = fitted.size;
    style.wrap = fitted.wraps;
    parent.add<Text>(area.scaled(1, 0.92), title, style).setPhrasing(phrasing);
}

Node& addTapPrompt(Scene& scene)
{
    auto& prompt = scene.add<Shape>(scene.body().cutBottom(0.75 * scene.titleSize).scaled(0.5, 1),
                                    Plate{Qt::white, Plate::round});
    prompt.add<Text>(prompt.box().scaled(0.86), "がめんを　タップしてね", TextStyle{24, color::text[3]});
    prompt.hide();
    return prompt;
}

ScrollList::ScrollList(Node& parent, const Scene& scene, const Grid& grid)
    : ScrollView(parent, belowTitleBand(scene)), m_grid(grid)
{
    setContentHeight((grid.cells > 0 ? cell(grid.cells - 1) : header()).bottom() + listGap);
    showBar("testBar.png");
}

Box ScrollList::header() const
{
    constexpr double margin = 14;
    return {margin, listGap, box().w - 2 * margin, m_grid.headerHeight};
}

Box ScrollList::cell(int index) const
{
    const int row = index / m_grid.columns;
    Box line = header();
    line.y += (line.h > 0 ? line.h + listGap : 0) + row * (m_grid.cellHeight + listGap);
    line.h = m_grid.cellHeight;
    return line.column(index % m_grid.columns, m_grid.columns, listGap);
}

void ScrollList::openAt(int index)
{
    hide();
    scrollTo(cell(index).y - listGap, 100, [this] { show(); });
}

} // namespace torvela
