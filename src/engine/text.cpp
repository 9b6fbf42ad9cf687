/*
 * Lays out, measures and draws text at a fixed size of 32 units, with a painter scale to bring it
 * to the size wanted. Wrapped text is laid out twice: first with each paragraph on one line to
 * measure its characters, then with the line ends that the breaker chose. A text object does this
 * when first asked to measure or draw, keeps the result with its scale, and drops it when the
 * words, phrasing or size change. Zeros can get a slash drawn over them, and three marks are drawn
 * as strokes without any layout.
 */
#include "engine/text.h"

#include "engine/lineBreaker.h"
#include "engine/stage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <limits>

namespace torvela {
namespace {

// Text is set at one size and scaled, so that it can take any size and measures the same on every screen.
constexpr int layoutSize = 32;
// 40 units from one baseline to the next.
constexpr double lineHeight = 1.25 * layoutSize;

// Marks that are drawn: the type lacks the first, and its others are too thin to stand beside it.
constexpr QStringView cross = u"✕";
constexpr QStringView smallCross = u"×";
constexpr QStringView ring = u"◯";

void prepare(QTextLayout& layout, QString text, const TextStyle& style)
{
    QTextOption option;
    option.setUseDesignMetrics(true);
    // Lines are broken where `lineStarts` chooses; any place must be open to it.
    option.setWrapMode(style.wrap ? QTextOption::WrapAnywhere : QTextOption::ManualWrap);
    // One character replaces one, so positions in the layout are also positions in the original
    // string. lines() and slashZeros() depend on that.
    layout.setText(text.replace('\n', QChar::LineSeparator));
    layout.setFont(screenFont(layoutSize, style.bold));
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
}

/// How a text is to be broken into lines.
struct Breaking {
    LineBreaking& rules;
    const Phrasing& phrasing; ///< counted from the text's start
};

/// The places of `phrasing` within the paragraph that spans `from` to `to`, counted from its start.
Phrasing within(const Phrasing& phrasing, qsizetype from, qsizetype to)
{
    // No phrasing at all is passed on as such, which is not the same as a phrasing without places.
    if (!phrasing)
        return std::nullopt;
    // Places at either end are left out, as a line starts or ends there anyway. In a paragraph
    // from 10 to 20, place 14 becomes 4.
    std::vector<PhrasePlace> inside;
    for (const PhrasePlace& place : *phrasing)
        if (place.at > from && place.at < to)
            inside.push_back({place.at - from, place.weak});
    return inside;
}

/// Where each line ends: at each line separator, and where the breaker chooses within `width`.
std::vector<qsizetype> lineEnds(QTextLayout& layout, double width, const Breaking& breaking)
{
    const QString& text = layout.text();
    std::vector<qsizetype> ends;
    constexpr double unbroken = 1e6; // far wider than any paragraph, so that each is laid out on one line
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(unbroken);
        const qsizetype start = line.textStart();
        const qsizetype stop = start + line.textLength();
        // The separator is kept from the breaker but belongs to its line: "ab", a separator and
        // "cd" give a paragraph end of 2 and a line end of 3, then 5 and 5.
        const qsizetype paragraphEnd =
            stop > start && text[stop - 1] == QChar::LineSeparator ? stop - 1 : stop;
        std::vector<double> advances;
        for (qsizetype at = start; at < paragraphEnd; ++at)
            advances.push_back(line.cursorToX(int(at + 1)) - line.cursorToX(int(at)));
        for (const qsizetype at :
             breaking.rules.lineStarts(QStringView(text).sliced(start, paragraphEnd - start), advances, width,
                                       within(breaking.phrasing, start, paragraphEnd)))
            ends.push_back(start + at);
        ends.push_back(stop);
    }
    layout.endLayout();
    return ends;
}

/// Gives the room that the lines take.
QSizeF breakLines(QTextLayout& layout, double width, const Breaking& breaking)
{
    // Widths come from a division by the scale, and this keeps a text that just fits from breaking
    // by a rounding error.
    constexpr double roundingSlack = 0.5;
    const bool wraps = layout.textOption().wrapMode() != QTextOption::ManualWrap;
    // Has to be finished before beginLayout() below, because it lays out the same object itself.
    const std::vector<qsizetype> ends =
        wraps ? lineEnds(layout, width + roundingSlack, breaking) : std::vector<qsizetype>();
    double widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const auto index = size_t(layout.lineCount() - 1);
        // A fixed number of characters makes the line end where the breaker said, whatever its
        // width. Unwrapped text has no such ends and takes the other way.
        if (index < ends.size())
            line.setNumColumns(int(ends[index] - line.textStart()));
        else
            line.setLineWidth(width + roundingSlack);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    // The last line counts 32 units, not 40: one line is 32 high, two are 72, three 112.
    return {widest, (layout.lineCount() - 1) * lineHeight + layoutSize};
}

/// The type's zero at the layout size, about the middle of its advance on the baseline.
struct ZeroShape {
    QRectF oval;
    double stroke = 0; ///< how thick its sides are
};

ZeroShape measureZero(bool bold)
{
    const QFont font = screenFont(layoutSize, bold);
    QPainterPath outline;
    outline.addText(-QFontMetricsF(font).horizontalAdvance('0') / 2, 0, font, "0");
    ZeroShape zero{outline.boundingRect()};
    constexpr double step = 0.01 * layoutSize;
    // Walks right at half height in steps of 0.32 units, first to the left side's outer edge, then
    // through it. Both loops stop at the right end, so an empty outline gives a stroke of 0.
    const double middle = zero.oval.center().y();
    double x = zero.oval.left();
    while (x < zero.oval.right() && !outline.contains(QPointF(x, middle)))
        x += step;
    const double outside = x;
    while (x < zero.oval.right() && outline.contains(QPointF(x, middle)))
        x += step;
    zero.stroke = x - outside;
    return zero;
}

/// `origin` is the left end of the line's baseline.
void slashZeros(QPainter& painter, const QString& text, const QTextLine& line, QPointF origin, bool bold)
{
    // The slash is centred in the zero's advance, as measureZero() centres its outline. The
    // painter is already scaled here, hence the layout size.
    for (int at = line.textStart(); at < line.textStart() + line.textLength(); ++at)
        if (text[at] == '0')
            slashZero(painter, origin + QPointF((line.cursorToX(at) + line.cursorToX(at + 1)) / 2, 0),
                      layoutSize, bold);
}

} // namespace

QFont screenFont(int size, bool bold)
{
    QFont font("MotoyaLMaru");
    font.setPixelSize(size);
    font.setBold(bold);
    // Hinting would fit the glyphs to the pixels of one size, and the proportions would not hold
    // when the text is scaled.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

void slashZero(QPainter& painter, QPointF centre, double size, bool bold)
{
    // Measured at the first call and kept; `bold` is the index.
    static const std::array<ZeroShape, 2> shapes{measureZero(false), measureZero(true)};
    const ZeroShape& zero = shapes[bold];
    const double scale = size / layoutSize;
    const QRectF oval(centre + zero.oval.topLeft() * scale, zero.oval.size() * scale);
    // y grows downwards, so the slash rises from lower left to upper right, over 0.4 of the width
    // and 0.68 of the height.
    const QPointF slant(0.2 * oval.width(), -0.34 * oval.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Takes the colour of the painter's pen, so under an outline the slash is outlined too.
    painter.setPen(QPen(painter.pen().color(), zero.stroke * scale, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(oval.center() - slant, oval.center() + slant);
    painter.restore();
}

double textWidth(const QString& text, double size)
{
    return QFontMetricsF(screenFont(layoutSize)).horizontalAdvance(text) * size / layoutSize;
}

double wrappedTextHeight(const QString& text, double size, double width, LineBreaking& breaking,
                         const Phrasing& phrasing)
{
    QTextLayout layout;
    prepare(layout, text, {.wrap = true});
    // At size 16 and width 200 the scale is 0.5 and the layout is 400 wide; two lines of 72 units
    // come to 36. Unlike Text::layOut(), this doesn't shrink the text to fit.
    const double scale = size / layoutSize;
    return breakLines(layout, width / scale, {breaking, phrasing}).height() * scale;
}

Text::Text(Node& parent, const Box& box, QString text, const TextStyle& style)
    : Node(parent, box), m_text(std::move(text)), m_style(style)
{
}

void Text::setText(const QString& text)
{
    m_text = text;
    // layOut() does nothing while there is a layout, so whatever can move a line break must drop
    // it. A colour can't, and setColor() keeps it.
    m_layout.reset();
    update();
}

void Text::setPhrasing(Phrasing phrasing)
{
    m_phrasing = std::move(phrasing);
    m_layout.reset();
    update();
}

void Text::setColor(const QColor& color)
{
    m_style.color = color;
    update();
}

void Text::setSize(double size)
{
    m_style.size = size;
    m_layout.reset();
    update();
}

double Text::shownSize()
{
    layOut();
    return m_scale * layoutSize;
}

namespace {

/// The phrases of a text, between its spaces.
std::vector<QStringView> phrasesOf(const QString& text)
{
    std::vector<QStringView> phrases;
    qsizetype from = 0;
    // Runs one past the end to close the last phrase. Spaces in a row give no empty phrases. The
    // views point into `text`, which must outlive them.
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !isPhraseSpace(text[at]))
            continue;
        if (at > from)
            phrases.push_back(QStringView(text).sliced(from, at - from));
        from = at + 1;
    }
    return phrases;
}

} // namespace

void setOneSize(const std::vector<Text*>& texts)
{
    double size = std::numeric_limits<double>::max();
    for (Text* text : texts) {
        size = std::min(size, text->shownSize());
        if (!text->style().wrap)
            continue;
        // A label without a space is one word, such as a name in katakana: it keeps to one line.
        const QFontMetricsF metrics(screenFont(layoutSize, text->style().bold));
        // A phrase 200 units wide in a box of 100 allows size 16. Without this, a wrapped text
        // could fit its box with a phrase broken in two.
        for (const QStringView phrase : phrasesOf(text->text()))
            size = std::min(size, text->box().w * layoutSize / metrics.horizontalAdvance(phrase.toString()));
    }
    // Only after all have been measured. The style's own size is replaced, so calling this again
    // can lower the size but not raise it.
    for (Text* text : texts)
        text->setSize(size);
}

QSizeF Text::extent()
{
    layOut();
    return m_layoutExtent * m_scale;
}

std::vector<TextLine> Text::lines()
{
    layOut();
    std::vector<TextLine> lines;
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        qsizetype end = line.textStart() + line.textLength();
        // Spaces and a line break at the end count neither in the text nor in its width.
        while (end > line.textStart() && (isPhraseSpace(m_text[end - 1]) || m_text[end - 1] == '\n'))
            --end;
        const double width = line.cursorToX(int(end)) - line.cursorToX(line.textStart());
        lines.push_back({m_text.sliced(line.textStart(), end - line.textStart()), width * m_scale});
    }
    return lines;
}

std::optional<QString> Text::shownText() const
{
    return m_text.isEmpty() ? std::nullopt : std::optional(m_text);
}

void Text::layOut()
{
    if (m_layout)
        return;
    prepare(m_layout.emplace(), m_text, m_style);

    constexpr double smallest = 4.0 / layoutSize;
    // Wrapped text shrinks by 5% at a time and is broken anew, since a smaller scale makes the
    // layout wider and may save a line. It stops when the height fits or the size has fallen below
    // 4. Unwrapped text goes through once.
    for (m_scale = m_style.size / layoutSize;; m_scale *= 0.95) {
        m_layoutExtent = breakLines(*m_layout, box().w / m_scale, {stage().lineBreaking(), m_phrasing});
        if (!m_style.wrap || m_layoutExtent.height() * m_scale <= box().h || m_scale < smallest)
            break;
    }
    // Fits what is still too large without breaking lines again, and only ever shrinks: 400×32
    // units in a box of 100×20 give a scale of 0.25. An empty extent would divide by zero.
    if (!m_layoutExtent.isEmpty())
        m_scale = std::min({m_scale, box().w / m_layoutExtent.width(), box().h / m_layoutExtent.height()});
}

void Text::draw(QPainter& painter)
{
    if (m_text == cross || m_text == smallCross || m_text == ring)
        return drawMark(painter);
    layOut();
    const double share = m_style.align == Qt::AlignLeft ? 0 : m_style.align == Qt::AlignRight ? 1 : 0.5;
    // The origin goes to the left edge, middle or right edge of the box by `share`, and
    // drawLines() sets each line back by the same share of its own width.
    painter.translate(box().x + share * box().w, box().centre().y() - extent().height() / 2);
    painter.scale(m_scale, m_scale);
    if (m_style.outline) {
        constexpr double thickness = 0.08 * layoutSize;
        painter.setPen(*m_style.outline);
        // Twelve copies in a circle of 2.56 units form the outline. The text itself has to come
        // last, to lie on top.
        for (int angle = 0; angle < 360; angle += 30)
            drawLines(painter, share, QLineF::fromPolar(thickness, angle).p2());
    }
    painter.setPen(m_style.color);
    drawLines(painter, share, {});
}

/// `share` of each line lies left of the painter's origin.
void Text::drawLines(QPainter& painter, double share, QPointF shift)
{
    constexpr double baseline = 0.86 * layoutSize;
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        const QPointF origin = shift + QPointF(-share * line.naturalTextWidth(), i * lineHeight + baseline);
        // The lines have no positions of their own in the layout, so they are placed here.
        // QTextLine draws from the line's top, so the ascent is taken off to put the baseline at
        // `origin`.
        line.draw(&painter, origin - QPointF(0, line.ascent()));
        if (m_style.slashedZeros)
            slashZeros(painter, m_text, line, origin, m_style.bold);
    }
}

void Text::drawMark(QPainter& painter)
{
    const double size = std::min({m_style.size, box().w, box().h});
    // Half the pen lies outside the shape: the ring reaches 0.8 + 0.11 = 0.91 of `size`, so it
    // stays within the box.
    painter.setPen(QPen(m_style.color, size * (m_text == ring ? 0.11 : 0.14), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    if (m_text == ring)
        return painter.drawEllipse(box().sized(size * 0.8, size * 0.8).rect());
    // One path, so that a translucent cross is no darker where its strokes meet.
    const QRectF square = box().sized(size * 0.56, size * 0.56).rect();
    QPainterPath strokes(square.topLeft());
    strokes.lineTo(square.bottomRight());
    strokes.moveTo(square.topRight());
    strokes.lineTo(square.bottomLeft());
    painter.drawPath(strokes);
}

} // namespace torvela
