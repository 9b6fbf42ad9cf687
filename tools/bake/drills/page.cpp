#include "bake/drills/page.h"

#include "bake/drills/figure.h"
#include "bake/job.h"

#include <optional>
#include <vector>

namespace torvela::bake::drills {
namespace {

constexpr QSize pictureSize(600, 220);
constexpr QRectF page(10, 6, 580, 208);
constexpr double gap = 6;
constexpr double badgeSize = 30;
/// The page kept clear on either side of a rule between choices, so that no choice seems to run into the
/// next one. Half the gap lies outside each card.
constexpr double ruleRoom = 16;
constexpr double cardMargin = ruleRoom - gap / 2;
/// From a card's left to its text.
constexpr double badgeRoom = cardMargin + badgeSize + 7;
constexpr double widestSideFigure = 300;
constexpr double largestFigureScale = 1.2;

/// A size of type, and how far the figure may shrink to make room for it.
struct Fit {
    double type;
    double leastScale;
};

constexpr Fit fits[] = {{30, 1.1}, {28, 1}, {26, 0.97}, {24, 0.92}, {22, 0.9}, {22, 0.82}, {20, 0.82}};

/// A choice's place: its number, and a thin rule before the next choice in the row. The page has real
/// buttons for the answers just below it, so a choice is drawn flat on the page, with nothing that looks
/// like something to press.
void drawCard(Drawing& drawing, const QRectF& card, int index, double badgeY, bool ruledRight)
{
    drawing.add(QString(), card); // the card's room, though nothing marks it out
    if (ruledRight)
        drawing.line({card.right() + gap / 2, card.top() + 4}, {card.right() + gap / 2, card.bottom() - 4},
                     gridPen);
    drawing.art("badges#n" + QString::number(index + 1), {card.left() + cardMargin + badgeSize / 2, badgeY},
                badgeSize);
}

/// The choices side by side, or in as many columns as they fit.
std::optional<Drawing> textCards(const QStringList& choices, double type, double width)
{
    std::vector<Drawing> texts;
    QSizeF largest(0, badgeSize);
    for (const QString& choice : choices)
        largest = largest.expandedTo(texts.emplace_back(typeset(choice, type)).bounds().size());
    const int count = int(choices.size());
    for (const int columns : {count, 2, 1}) {
        const QSizeF size((width + gap) / columns - gap, largest.height() + (columns == 1 ? 4 : 8));
        const double spare = size.width() - badgeRoom - largest.width() - cardMargin;
        if (spare < 0)
            continue;
        // Short choices keep their distance from the badge, so that no digit is read as part of them.
        const double indent = badgeRoom + std::min(14.0, spare / 2);
        Drawing cards;
        for (int i = 0; i < count; ++i) {
            const int row = i / columns;
            const QRectF card(QPointF(i % columns * (size.width() + gap), row * (size.height() + 3)), size);
            drawCard(cards, card, i, card.center().y(), i % columns < columns - 1 && i + 1 < count);
            cards.addCentred(texts[i],
                             {card.left() + indent + texts[i].bounds().width() / 2, card.center().y()});
        }
        return cards;
    }
    return std::nullopt;
}

/// The choices that are figures, all at one scale.
Drawing figureCards(const QStringList& choices, QSizeF room)
{
    const QSizeF size((room.width() + gap) / double(choices.size()) - gap, room.height());
    std::vector<Drawing> figures;
    double scale = largestFigureScale;
    for (const QString& choice : choices) {
        figures.push_back(drawFigure(choice.sliced(1).split(' ')));
        scale = std::min(scale, figures.back().scaleWithin(size - QSizeF(2 * cardMargin, badgeSize + 12)));
    }
    Drawing cards;
    for (int i = 0; i < choices.size(); ++i) {
        const QRectF card(QPointF(i * (size.width() + gap), 0), size);
        drawCard(cards, card, i, 5 + badgeSize / 2, i + 1 < choices.size());
        cards.addCentred(figures[i], card.center() + QPointF(0, badgeSize / 2 - 2), scale);
    }
    return cards;
}

/// The wording at the top of `room`, the choices at its foot, and any figure between them.
std::optional<Drawing> stack(const content::DrillQuestion& question, const Drawing* figure, Fit fit,
                             const QRectF& room)
{
    const Drawing wording = typeset(question.wording, fit.type, colour::ink, room.width());
    const double rest = room.height() - wording.bounds().height() - gap;
    const std::optional<Drawing> cards =
        question.choices.first().startsWith('@')
            ? figureCards(question.choices, {room.width(), std::max(rest, 150.0)})
            : textCards(question.choices, fit.type, room.width());
    if (!cards || wording.bounds().width() > room.width() || cards->bounds().height() > rest + 0.5)
        return std::nullopt;

    const double spare = rest - cards->bounds().height();
    Drawing drawing;
    if (figure) {
        const double scale = std::min(largestFigureScale, figure->scaleWithin({room.width(), spare - 2}));
        if (scale < fit.leastScale)
            return std::nullopt;
        drawing.addCentred(
            *figure, {room.center().x(), room.top() + wording.bounds().height() + (spare + gap) / 2}, scale);
    }
    const double margin = figure ? 0 : spare / 3;
    drawing.add(wording, room.topLeft() + QPointF(0, margin));
    drawing.add(*cards, room.bottomLeft() - QPointF(0, cards->bounds().height() + margin * 0.7));
    return drawing;
}

/// The figure at the right, and all else at the left.
std::optional<Drawing> sideBySide(const content::DrillQuestion& question, const Drawing& figure, Fit fit)
{
    const double most = std::min(largestFigureScale, figure.scaleWithin({widestSideFigure, page.height()}));
    for (const double scale : {most, std::min(most, fit.leastScale)}) {
        const double width = figure.bounds().width() * scale + 8;
        std::optional<Drawing> drawing = stack(question, nullptr, fit, page.adjusted(0, 0, -width - gap, 0));
        if (drawing && scale >= std::min(fit.leastScale, 1.0)) {
            drawing->addCentred(figure, {page.right() - width / 2 + 3, page.center().y()}, scale);
            return drawing;
        }
    }
    return std::nullopt;
}

Drawing layOut(const content::DrillQuestion& question)
{
    const Drawing figure = question.figure.isEmpty() ? Drawing() : drawFigure(question.figure);
    const bool hasFigure = !question.figure.isEmpty();
    for (const Fit fit : fits) {
        std::optional<Drawing> drawing = stack(question, hasFigure ? &figure : nullptr, fit, page);
        if (!drawing && figure.bounds().height() > 90)
            drawing = sideBySide(question, figure, fit);
        if (drawing)
            return *drawing;
    }
    throw Error("the question overflows its picture: shorten the wording or the choices");
}

} // namespace

QString questionSvg(const content::DrillQuestion& question)
{
    return QString(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2">)"
                   R"(<rect width="%1" height="%2" fill="#fff"/>)"
                   R"(<g stroke-linejoin="round" stroke-linecap="round" %3>%4</g></svg>)")
        .arg(decimal(pictureSize.width()), decimal(pictureSize.height()), typeAttributes,
             layOut(question).markup());
}

} // namespace torvela::bake::drills
