// Things to count, blocks and coins.
#include "bake/drills/figure.h"

namespace torvela::bake::drills {
namespace {

// Builds pictures of countable objects from the words of a figure's data: art in rows, plates,
// place-value blocks, coins and dots. Most figures compose a small Drawing for one group and hand
// it to append, which measures what has been drawn so far and sets the new part to its right. The
// order of the append calls is therefore the order from left to right, and a part must be complete
// before it is appended. countingFigures pairs each function with the name that selects it.
constexpr double thingSize = 41;

/// Puts `part` to the right of what is drawn, centred on the same line.
void append(Drawing& drawing, const Drawing& part, double space)
{
    // The centre lies half the part's width beyond the gap, so that its left edge keeps the space:
    // with a right edge of 50, a space of 10 and a part 40 wide, the centre is at 80 and the part
    // covers 60 to 100.
    drawing.addCentred(part, {drawing.bounds().right() + space + part.bounds().width() / 2, 0});
}

// Fills rows from the left and crosses out the last ones of the count; inRow is a divisor and must
// not be zero.
Drawing heap(const QString& name, int count, int inRow, int crossedOut = 0)
{
    Drawing drawing;
    for (int i = 0; i < count; ++i) {
        const int row = i / inRow;
        // Thing 7 in rows of five falls in row 1, column 2, at (86, 43).
        const QPointF at = QPointF(i % inRow, row) * (thingSize + 2);
        drawing.art("things#" + name, at, thingSize);
        if (i >= count - crossedOut) {
            drawing.circle(at, thingSize / 2 + 1, "#fff7dfb0", noPen);
            drawing.line(at + polar(20, 45), at - polar(20, 45), {colour::blue, 3});
        }
    }
    return drawing;
}

/// things <name> <count> [-<taken away>] [<name> <count>]...: a tray for each kind, in rows of five or ten.
Drawing things(const Data& data)
{
    Drawing drawing;
    for (int i = 0; i < data.size(); i += 2) {
        // value() gives an empty string past the end, so the last kind may go without a third
        // word.
        const bool takesAway = data.words().value(i + 2).startsWith('-');
        const int count = data.count(i + 1);
        // The word "-3" reads as a negative number, which is negated into the 3 things to cross
        // out.
        const Drawing group = heap(data.word(i), count, count > 10 || takesAway ? 10 : 5,
                                   takesAway ? -int(data.number(i + 2)) : 0);
        Drawing tray;
        tray.rect(group.bounds().adjusted(-8, -4, 8, 4), colour::cream, noPen, 12);
        tray.add(group, {});
        append(drawing, tray, 28);
        // A kind with something taken away uses three words, so the next name is one further on
        // than the loop's step of two.
        i += takesAway ? 1 : 0;
    }
    return drawing;
}

/// plates <name> <on each> <plates>
Drawing plates(const Data& data)
{
    const Drawing group = heap(data.word(0), data.count(1), data.count(1) > 4 ? 3 : 2);
    Drawing plate;
    plate.rect(group.bounds().adjusted(-12, -6, 12, 6), colour::cream, {colour::orange, 2}, 26);
    plate.add(group, {});
    Drawing drawing;
    for (int i = 0; i < data.count(2); ++i)
        append(drawing, plate, 12);
    return drawing;
}

/// queue <name> <count> <the one ringed, from the left>
Drawing queue(const Data& data)
{
    Drawing drawing;
    append(drawing, typeset("ひだり", 19, colour::blue), 0);
    // Counts from 1 to match the given position; a position beyond the count rings nothing.
    for (int i = 1; i <= data.count(1); ++i) {
        Drawing one = heap(data.word(0), 1, 1);
        if (i == data.count(2))
            one.circle({}, thingSize * 0.63, colour::none, redPen);
        append(drawing, one, 5);
    }
    append(drawing, typeset("みぎ", 19, colour::blue), 6);
    return drawing;
}

Drawing block(int columns, int rows, Colour fill)
{
    constexpr double side = 9;
    Drawing drawing;
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y)
            drawing.rect({x * side, y * side, side, side}, fill, {colour::ink, 0.8});
    }
    return drawing;
}

/// blocks <number below 1000>: hundreds, tens and ones.
Drawing blocks(const Data& data)
{
    const int number = int(data.number(0));
    Drawing drawing;
    for (int i = 0; i < number / 100; ++i)
        append(drawing, block(10, 10, colour::green), 10);
    // The wider gap stands only before the first rod and so parts the tens from the hundreds. For
    // 234 the three loops run 2, 3 and 4 times; a zero digit draws neither blocks nor gap.
    for (int i = 0; i < number / 10 % 10; ++i)
        append(drawing, block(1, 10, colour::water), i == 0 ? 30 : 12);
    for (int i = 0; i < number % 10; ++i)
        append(drawing, block(1, 1, colour::orange), i == 0 ? 30 : 9);
    return drawing;
}

/// coins <yen>...
Drawing coins(const Data& data)
{
    Drawing drawing;
    for (const QString& yen : data.words()) {
        // The value is compared as text, and whatever is neither "10" nor "5" gets the pale grey.
        const Colour metal = yen == "10" ? "#e3a877" : yen == "5" ? colour::yellow : "#e4e7ec";
        const double radius = yen == "1" ? 26 : 31;
        Drawing coin;
        coin.circle({}, radius, metal, {"#6d6a66", 2});
        coin.circle({}, radius - 4, colour::none, {colour::white, 1.2});
        write(coin, {}, yen, 25);
        append(drawing, coin, 7);
    }
    return drawing;
}

/// dots <rows> <columns>
Drawing dots(const Data& data)
{
    Drawing drawing;
    for (int y = 0; y < data.count(0); ++y) {
        for (int x = 0; x < data.count(1); ++x)
            drawing.circle(QPointF(x, y) * 32, 12, colour::orange, thinPen);
    }
    return drawing;
}

} // namespace

Figures countingFigures()
{
    return {{"things", things}, {"plates", plates}, {"queue", queue},
            {"blocks", blocks}, {"coins", coins},   {"dots", dots}};
}

} // namespace torvela::bake::drills
