#include "engine/text.h"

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
constexpr double lineHeight = 1.25 * layoutSize;

// Marks that are drawn: the type lacks the first, and its others are too thin to stand beside it.
constexpr QStringView cross = u"✕";
constexpr QStringView smallCross = u"×";
constexpr QStringView ring = u"◯";

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\u3000';
}

// No line starts with these: points, closing brackets, small kana, and the marks of long or repeated sounds.
constexpr QStringView noLineStart =
    u"、。，．,.・：；:;！？!?‼⁇⁈⁉…‥」』）］｝〕〉》】〙〗〟’”｠)]}ーｰ〜～ゝゞヽヾ々〻"
    u"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯ";
// No line ends with these: opening brackets.
constexpr QStringView noLineEnd = u"「『（［｛〔〈《【〘〖〝‘“｟([{";

/// A letter or digit of the alphabet, half-width or full-width: a word or number of them stays on one line.
bool isAlphanumeric(QChar c)
{
    return c.isLetterOrNumber() && (c.unicode() < 0x2E80 || (c.unicode() >= u'０' && c.unicode() <= u'ｚ'));
}

/// Chooses where a paragraph breaks: at the spaces between its phrases where a whole phrase fits a line,
/// within a phrase only where the rules of Japanese type allow, and so that its lines are of similar width.
class LineBreaker {
public:
    /// `x` holds the left end of each character, and the paragraph's end, as they lie on one unbroken line.
    LineBreaker(QStringView text, std::vector<double> x) : m_text(text), m_x(std::move(x)) {}

    /// Where the lines after the first begin.
    std::vector<qsizetype> breaks(double room) const
    {
        const std::vector<qsizetype> fewest = breaks(room, room);
        if (fewest.empty())
            return fewest;
        // The narrowest measure that takes no more lines evens them out.
        double narrow = 0;
        double wide = room;
        for (int step = 0; step < 16; ++step) {
            const double middle = (narrow + wide) / 2;
            const std::vector<qsizetype> tried = breaks(middle, room);
            (tried.size() <= fewest.size() && widest(tried) <= room ? wide : narrow) = middle;
        }
        return breaks(wide, room);
    }

private:
    qsizetype end() const { return m_text.size(); }

    /// The width of the characters from `from` to `to`, without the spaces at its end.
    double width(qsizetype from, qsizetype to) const
    {
        while (to > from && isSpace(m_text[to - 1]))
            --to;
        return m_x[to] - m_x[from];
    }

    double widest(const std::vector<qsizetype>& breaks) const
    {
        double most = 0;
        qsizetype from = 0;
        for (const qsizetype to : breaks)
            most = std::max(most, width(std::exchange(from, to), to));
        return std::max(most, width(from, end()));
    }

    qsizetype letters(qsizetype from, qsizetype to) const
    {
        return std::ranges::count_if(m_text.sliced(from, to - from),
                                     [](QChar c) { return !isSpace(c) && !c.isLowSurrogate(); });
    }

    qsizetype next(qsizetype at) const
    {
        ++at;
        while (at < end() && (m_text[at].isLowSurrogate() || m_text[at].isMark()))
            ++at;
        return at;
    }

    /// Whether a line that begins at `from` may end where the next begins, at `at`.
    bool mayBreak(qsizetype from, qsizetype at) const
    {
        const QChar first = m_text[at];
        if (first.isLowSurrogate() || first.isMark() || isSpace(first) || noLineStart.contains(first))
            return false;
        qsizetype last = at - 1;
        while (last >= from && isSpace(m_text[last]))
            --last;
        if (last < from || noLineEnd.contains(m_text[last]))
            return false;
        if (last == at - 1 && isAlphanumeric(m_text[last]) && isAlphanumeric(first))
            return false;
        return letters(from, at) > 1 && letters(at, end()) > 1;
    }

    /// `room` is the measure that the lines fill; a phrase that fits `phraseRoom` is kept whole.
    std::vector<qsizetype> breaks(double room, double phraseRoom) const
    {
        std::vector<qsizetype> starts;
        for (qsizetype from = 0; width(from, end()) > room;) {
            qsizetype fits = next(from);
            while (fits < end() && width(from, next(fits)) <= room)
                fits = next(fits);
            if (fits >= end())
                break;
            starts.push_back(breakUpTo(from, fits, phraseRoom));
            from = starts.back();
        }
        return starts;
    }

    qsizetype breakUpTo(qsizetype from, qsizetype fits, double phraseRoom) const
    {
        qsizetype allowed = 0;
        qsizetype afterSpace = 0;
        for (qsizetype at = from + 1; at <= fits; ++at) {
            if (!mayBreak(from, at))
                continue;
            allowed = at;
            if (isSpace(m_text[at - 1]))
                afterSpace = at;
        }
        if (afterSpace > 0) {
            qsizetype phraseEnd = afterSpace;
            while (phraseEnd < end() && !isSpace(m_text[phraseEnd]))
                ++phraseEnd;
            if (width(afterSpace, phraseEnd) <= phraseRoom)
                return afterSpace;
        }
        return allowed > 0 ? allowed : fits;
    }

    QStringView m_text;
    std::vector<double> m_x;
};

void prepare(QTextLayout& layout, QString text, const TextStyle& style)
{
    QTextOption option;
    option.setUseDesignMetrics(true);
    // Lines are broken where `breakLines` chooses; any place must be open to it.
    option.setWrapMode(style.wrap ? QTextOption::WrapAnywhere : QTextOption::ManualWrap);
    layout.setText(text.replace('\n', QChar::LineSeparator));
    layout.setFont(screenFont(layoutSize, style.bold));
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
}

/// Where each line ends: at each line separator, and where the breaker chooses within `width`.
std::vector<qsizetype> lineEnds(QTextLayout& layout, double width)
{
    const QString& text = layout.text();
    std::vector<qsizetype> ends;
    constexpr double unbroken = 1e6; // far wider than any paragraph, so that each is laid out on one line
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(unbroken);
        const qsizetype start = line.textStart();
        const qsizetype stop = start + line.textLength();
        const qsizetype paragraphEnd =
            stop > start && text[stop - 1] == QChar::LineSeparator ? stop - 1 : stop;
        std::vector<double> x;
        for (qsizetype at = start; at <= paragraphEnd; ++at)
            x.push_back(line.cursorToX(int(at)) - line.cursorToX(int(start)));
        for (const qsizetype at :
             LineBreaker(QStringView(text).sliced(start, paragraphEnd - start), x).breaks(width))
            ends.push_back(start + at);
        ends.push_back(stop);
    }
    layout.endLayout();
    return ends;
}

/// Gives the room that the lines take.
QSizeF breakLines(QTextLayout& layout, double width)
{
    constexpr double roundingSlack = 0.5;
    const bool wraps = layout.textOption().wrapMode() != QTextOption::ManualWrap;
    const std::vector<qsizetype> ends =
        wraps ? lineEnds(layout, width + roundingSlack) : std::vector<qsizetype>();
    double widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const auto index = size_t(layout.lineCount() - 1);
        if (index < ends.size())
            line.setNumColumns(int(ends[index] - line.textStart()));
        else
            line.setLineWidth(width + roundingSlack);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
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
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

void slashZero(QPainter& painter, QPointF centre, double size, bool bold)
{
    static const std::array<ZeroShape, 2> shapes{measureZero(false), measureZero(true)};
    const ZeroShape& zero = shapes[bold];
    const double scale = size / layoutSize;
    const QRectF oval(centre + zero.oval.topLeft() * scale, zero.oval.size() * scale);
    const QPointF slant(0.2 * oval.width(), -0.34 * oval.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(painter.pen().color(), zero.stroke * scale, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(oval.center() - slant, oval.center() + slant);
    painter.restore();
}

double textWidth(const QString& text, double size)
{
    return QFontMetricsF(screenFont(layoutSize)).horizontalAdvance(text) * size / layoutSize;
}

double wrappedTextHeight(const QString& text, double size, double width)
{
    QTextLayout layout;
    prepare(layout, text, {.wrap = true});
    const double scale = size / layoutSize;
    return breakLines(layout, width / scale).height() * scale;
}

Text::Text(Node& parent, const Box& box, QString text, const TextStyle& style)
    : Node(parent, box), m_text(std::move(text)), m_style(style)
{
}

void Text::setText(const QString& text)
{
    m_text = text;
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

void setOneSize(const std::vector<Text*>& texts)
{
    double size = std::numeric_limits<double>::max();
    for (Text* text : texts) {
        size = std::min(size, text->shownSize());
        if (!text->style().wrap || !text->text().contains(u'　'))
            continue;
        for (const QString& phrase : text->text().split(u'　', Qt::SkipEmptyParts))
            size = std::min(
                size,
                text->box().w * layoutSize /
                    QFontMetricsF(screenFont(layoutSize, text->style().bold)).horizontalAdvance(phrase));
    }
    for (Text* text : texts)
        text->setSize(size);
}

QSizeF Text::extent()
{
    layOut();
    return m_layoutExtent * m_scale;
}

QStringList Text::lines()
{
    layOut();
    QStringList lines;
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        QStringView shown = QStringView(m_text).sliced(line.textStart(), line.textLength());
        while (!shown.isEmpty() && (isSpace(shown.back()) || shown.back() == '\n'))
            shown.chop(1);
        lines.append(shown.toString());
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
    for (m_scale = m_style.size / layoutSize;; m_scale *= 0.95) {
        m_layoutExtent = breakLines(*m_layout, box().w / m_scale);
        if (!m_style.wrap || m_layoutExtent.height() * m_scale <= box().h || m_scale < smallest)
            break;
    }
    if (!m_layoutExtent.isEmpty())
        m_scale = std::min({m_scale, box().w / m_layoutExtent.width(), box().h / m_layoutExtent.height()});
}

void Text::draw(QPainter& painter)
{
    if (m_text == cross || m_text == smallCross || m_text == ring)
        return drawMark(painter);
    layOut();
    const double share = m_style.align == Qt::AlignLeft ? 0 : m_style.align == Qt::AlignRight ? 1 : 0.5;
    painter.translate(box().x + share * box().w, box().centre().y() - extent().height() / 2);
    painter.scale(m_scale, m_scale);
    if (m_style.outline) {
        constexpr double thickness = 0.08 * layoutSize;
        painter.setPen(*m_style.outline);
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
        line.draw(&painter, origin - QPointF(0, line.ascent()));
        if (m_style.slashedZeros)
            slashZeros(painter, m_text, line, origin, m_style.bold);
    }
}

void Text::drawMark(QPainter& painter)
{
    const double size = std::min({m_style.size, box().w, box().h});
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
