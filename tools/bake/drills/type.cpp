/*
 * Turns a marked-up text into a Drawing: the text is measured in ems, broken into lines between
 * phrases, and each line is cut into pieces that are drawn from left to right. Breaking and
 * drawing both take their widths from widthOf, so a line fills the room that was counted for it.
 * The functions call each other in a circle, since the halves of a fraction go back through write
 * and typeset at a smaller size. Each line starts at the bottom of the Drawing's bounds so far, so
 * lines must be drawn in order.
 */
#include "bake/drills/type.h"

#include <QRegularExpression>

#include <vector>

namespace torvela::bake::drills {
namespace {

// Lengths are in ems until a line is drawn.
constexpr double lineHeight = 1.25;
constexpr double fractionHeight = 1.9;
constexpr double fractionSize = 0.86;
// SVG places a text by its baseline, so drawRun moves down by this share of the size to centre the
// glyphs on a point: 7.2 at size 20.
constexpr double baselineDrop = 0.36;

/// Klee One's advance, but for the wide space and the signs, which are given a room of their own.
double advance(QChar character)
{
    static const std::pair<QStringView, double> widths[] = {
        {u"i", 0.26},      {u" .,()t°", 0.35}, {u"²³", 0.38}, {u"　", 0.5}, {u"ckszL", 0.52},
        {u"ABCD:xy", 0.7}, {u"m%", 0.81},      {u"×÷", 1},    {u"□", 1.3}};
    for (const auto& [characters, width] : widths) {
        if (characters.contains(character))
            return width;
    }
    return character.unicode() < 0x250 ? 0.6 : 1;
}

double widthOf(QStringView text)
{
    double width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            const qsizetype bar = text.indexOf('/', i);
            const qsizetype end = text.indexOf('}', i);
            // A closing brace that is missing gives -1, which is below any bar found, so it throws
            // here too. A fraction within a fraction throws as well, because the searches stop at
            // the first slash and the first closing brace.
            if (bar < 0 || end < bar)
                throw std::runtime_error("a fraction is written like {3/4}");
            // With digits 0.6 em wide, {3/4} takes 0.4 + 0.86 × 0.6 = 0.916 em.
            width += 0.4 + fractionSize * std::max(widthOf(text.sliced(i + 1, bar - i - 1)),
                                                   widthOf(text.sliced(bar + 1, end - bar - 1)));
            i = end;
        } else if (text[i] != '[' && text[i] != ']') {
            width += advance(text[i]);
        }
    }
    return width;
}

/// A text with wide spaces breaks at them; any other after punctuation, and where a particle or an ending
/// meets the next word.
QStringList phrasesOf(const QString& text)
{
    // Both patterns match empty places between characters, so the split drops nothing and the
    // phrases joined give the text back.
    static const QRegularExpression spaced("(?<=[　、。])(?![」）])");
    static const QRegularExpression unspaced(
        "(?<=[、。を])(?![」）、])|(?<=[はがにのでとへもやらるたてな])(?<!^この)"
        "(?=[\\p{Han}ァ-ヶ0-9{「□]|どれ|どの|いくつ)(?![、。」])");
    return text.split(text.contains(u'　') ? spaced : unspaced, Qt::SkipEmptyParts);
}

QStringList wrap(const QString& text, double width)
{
    QStringList lines{QString()};
    for (const QString& phrase : phrasesOf(text)) {
        // Trimmed, so that a wide space at the end of a phrase can't push it to the next line. The
        // first test keeps a phrase that is too wide from leaving an empty line before it.
        if (!lines.last().isEmpty() && widthOf(lines.last() + phrase.trimmed()) > width)
            lines << QString();
        lines.last() += phrase;
    }
    return lines;
}

/// Breaks after a sentence, or else a clause, where that costs no further line.
QStringList linesOf(const QString& text, double width)
{
    if (widthOf(text) <= width)
        return {text};
    QStringList lines = wrap(text, width);
    for (const QChar stop : QStringView(u"。、")) {
        // Runs backwards, so the last stop that costs no line wins; a stop at the very end is
        // passed over, having nothing after it to part. If wrap needs two lines, a break into one
        // and one is taken, but one into one and two is not.
        for (qsizetype at = text.size() - 2; at > 0; --at) {
            if (text[at] != stop)
                continue;
            QStringList parted = wrap(text.first(at + 1), width) + wrap(text.sliced(at + 1), width);
            if (parted.size() <= lines.size())
                return parted;
        }
    }
    return lines;
}

// Adds no bounds, since drawLine counts the room of the whole line. The one arg call fills all
// places at once, so a "%1" in the run stays as written.
void drawRun(Drawing& drawing, const QString& run, QPointF centre, double size, Colour colour)
{
    drawing.add(QString(R"(<text x="%1" y="%2" font-size="%3" fill="%4" text-anchor="middle">%5</text>)")
                    .arg(decimal(centre.x()), decimal(centre.y() + size * baselineDrop), decimal(size),
                         colour, run.toHtmlEscaped()),
                {});
}

/// The font's × and ÷ are half as large as its ＋ and －.
void drawSign(Drawing& drawing, QChar sign, QPointF centre, double size, Colour colour)
{
    const Pen pen{colour, size * 0.06};
    for (const double angle : sign == u'×' ? QList{45.0, 135.0} : QList{0.0})
        drawing.line(centre - polar(size * 0.36, angle), centre + polar(size * 0.36, angle), pen);
    if (sign == u'÷') {
        for (const double angle : {90, 270})
            drawing.circle(centre + polar(size * 0.24, angle), size * 0.065, colour, noPen);
    }
}

void drawPiece(Drawing& drawing, const QString& piece, QPointF centre, double size, Colour colour)
{
    if (piece.startsWith('{')) {
        const QStringList parts = piece.sliced(1).chopped(1).split('/');
        // The rule is 0.2 em shorter than the piece, which leaves 0.1 em free at either end, so
        // that it doesn't run into its neighbours.
        const QPointF half((widthOf(piece) - 0.2) * size / 2, 0);
        drawing.line(centre - half, centre + half, {colour, size * 0.06});
        write(drawing, centre - QPointF(0, size * 0.5), parts[0], size * fractionSize, colour);
        write(drawing, centre + QPointF(0, size * 0.5), parts[1], size * fractionSize, colour);
    } else if (piece == u'□') {
        const double side = size * 0.96;
        drawing.rect({centre - QPointF(side, side) / 2, QSizeF(side, side)}, colour::white, {colour::red, 2},
                     4);
    } else if (piece == u'×' || piece == u'÷') {
        drawSign(drawing, piece[0], centre, size, colour);
    } else if (piece == 'x' || piece == 'y') {
        // Slanted and blue, since an upright x passes for a times sign.
        Drawing letter;
        drawRun(letter, piece, centre, size * 1.1, colour::blue);
        drawing.add("<g font-style=\"italic\">" + letter.markup() + "</g>", {});
    } else {
        drawRun(drawing, piece, centre, size, colour);
    }
}

void drawLine(Drawing& drawing, const QString& text, double size, Colour colour)
{
    // "3×{1/2}" gives 3, × and {1/2}: a fraction whole, a sign or space alone, and the longest run
    // of anything else.
    static const QRegularExpression pieces(R"(\{[^}]*\}|[][□×÷:xy　 ]|[^][{□×÷:xy　 ]+)");
    const double height = size * (text.contains('{') ? fractionHeight : lineHeight);
    const double top = drawing.bounds().bottom();
    QPointF at(0, top + height / 2);
    std::optional<QPointF> underlined;
    for (const QRegularExpressionMatch& match : pieces.globalMatch(text)) {
        const QString piece = match.captured();
        const QPointF step(widthOf(piece) * size, 0);
        if (piece == '[') {
            underlined = at;
        } else if (piece == ']' && underlined) {
            const QPointF drop(0, size * 0.6);
            drawing.line(*underlined + drop, at + drop, redPen);
        } else if (!piece.trimmed().isEmpty()) {
            drawPiece(drawing, piece, at + step / 2, size, colour);
        }
        at += step;
    }
    drawing.add({}, {0, top, at.x(), height});
}

} // namespace

Drawing typeset(const QString& text, double size, Colour colour, double width)
{
    Drawing drawing;
    for (const QString& line : linesOf(text, width / size))
        drawLine(drawing, line.trimmed(), size, colour);
    return drawing;
}

void write(Drawing& drawing, QPointF centre, const QString& text, double size, Colour colour)
{
    drawing.addCentred(typeset(text, size, colour), centre);
}

void writeBeside(Drawing& drawing, QPointF point, double angle, const QString& text, double size,
                 Colour colour)
{
    const Drawing label = typeset(text, size, colour);
    const QPointF way = polar(1, angle);
    // For a label 40 wide and 26 high, this gives 25 at angle 0 and 13 at angle 90, so that the
    // label lies beside the point and not over it.
    const double reach = std::abs(way.x()) * (label.bounds().width() / 2 + 5) +
                         std::abs(way.y()) * label.bounds().height() / 2;
    drawing.addCentred(label, point + way * reach);
}

} // namespace torvela::bake::drills
