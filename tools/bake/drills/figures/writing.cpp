// What is written out large: a sentence, a sum, a column sum.
#include "bake/drills/figure.h"

namespace torvela::bake::drills {
namespace {

constexpr double digitSize = 40;
constexpr QSizeF cell(34, 48);

Drawing onPanel(const Drawing& content, double padding)
{
    Drawing drawing;
    drawing.rect(content.bounds().adjusted(-18, -padding, 18, padding), colour::cream, noPen, 12);
    drawing.add(content, {});
    return drawing;
}

/// words <text>, and sum <equation with □>
Drawing words(const Data& data)
{
    constexpr double width = 500;
    const QString text = data.words().join(' ');
    for (const double size : {40, 34, 30}) {
        const Drawing line = typeset(text, size);
        if (line.bounds().width() < width - 20 && line.bounds().height() < 70)
            return onPanel(line, 5);
    }
    return onPanel(typeset(text, 26, colour::ink, width + 40), 5);
}

int decimalsOf(const QString& number)
{
    return number.contains('.') ? int(number.section('.', 1).size()) : 0;
}

/// Writes a digit to a cell, the last in column `last`, and gives the column left of the first.
int writeDigits(Drawing& drawing, const QString& number, int last, int row)
{
    for (qsizetype i = number.size() - 1; i >= 0; --i) {
        if (number[i] == '.')
            drawing.circle({(last + 0.5) * cell.width(), row * cell.height() + 13}, 2.6, colour::ink, noPen);
        else
            write(drawing, {last-- * cell.width(), row * cell.height()}, number[i], digitSize);
    }
    return last;
}

Drawing longDivision(const QString& dividend, const QString& divisor)
{
    Drawing drawing;
    const int free = writeDigits(drawing, dividend, 0, 0);
    writeDigits(drawing, divisor, free - 1, 0);
    QPolygonF bracket = arc({(free - 0.15) * cell.width(), 0}, {12, 27}, -70, 70);
    drawing.line(bracket << QPointF(cell.width() * 0.7, bracket.last().y()));
    drawing.add({}, {0, -70, 1, 130});
    return onPanel(drawing, 4);
}

/// column <number> <sign> <number>
Drawing column(const Data& data)
{
    const QString& sign = data.word(1);
    if (sign == u'÷')
        return longDivision(data.word(0), data.word(2));
    Drawing drawing;
    int free = 0;
    for (const int row : {0, 1}) {
        const QString& number = data.word(row * 2);
        // A product is set flush right; a sum or a difference, point under point.
        free = std::min(free, writeDigits(drawing, number, sign == u'×' ? 0 : decimalsOf(number), row));
    }
    write(drawing, {free * cell.width() - 4, cell.height()}, sign, digitSize - 4);
    const double rule = cell.height() * 1.55;
    drawing.line({drawing.bounds().left(), rule}, {drawing.bounds().right() + 8, rule});
    drawing.add({}, {0, rule, 1, 40});
    return onPanel(drawing, 4);
}

} // namespace

Figures writingFigures()
{
    return {{"words", words}, {"sum", words}, {"column", column}};
}

} // namespace torvela::bake::drills
