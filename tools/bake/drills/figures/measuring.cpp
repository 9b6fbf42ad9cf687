// Whatever has a scale to read: clocks, number lines, rulers, measures and balances.
#include "bake/drills/figure.h"

#include "bake/job.h"

namespace torvela::bake::drills {
namespace {

/// How many steps of `step` make `span`.
int stepsIn(double span, double step)
{
    // The step is tested first, so that the division never meets a zero. A span that runs
    // backwards is negative, hence smaller than the step, and is refused too.
    if (step <= 0 || span < step || span / step > 200)
        throw Error("a scale has 1 to 200 steps");
    // Rounding absorbs the error of binary fractions: 0.3 / 0.1 comes out just below 3, and
    // cutting it off would lose a step.
    return qRound(span / step);
}

/// A round face with `ticks` ticks, of which every `major`-th is longer.
Drawing dial(int ticks, int major, Colour rim)
{
    Drawing drawing;
    drawing.circle({}, 96, colour::white, {rim, 7});
    for (int i = 0; i < ticks; ++i) {
        // Tick 0 is at the top, at 90 degrees, and the falling angle leads clockwise: tick 15 of
        // 60 is at 0, on the right. The 360.0 keeps the division from being cut to whole degrees.
        const double angle = 90 - 360.0 * i / ticks;
        drawing.line(polar(91, angle), polar(i % major == 0 ? 81 : 85, angle),
                     {colour::ink, i % major == 0 ? 2.4 : 1.2});
    }
    return drawing;
}

/// clock <hour> <minute>
Drawing clock(const Data& data)
{
    Drawing drawing = dial(60, 5, colour::orange);
    const double minute = data.number(1);
    // A minute is 6 degrees, so 20 minutes point to 90 - 120 = -30.
    drawing.line({}, polar(84, 90 - minute * 6), {"#4aa3e8", 4});
    for (int hour = 1; hour <= 12; ++hour)
        write(drawing, polar(67, 90 - hour * 30), QString::number(hour), 22);
    // The hour hand also moves half a degree a minute: at 7:30 it stands at 90 - 210 - 15 = -135,
    // midway between 7 and 8.
    drawing.line({}, polar(46, 90 - data.number(0) * 30 - minute / 2), {colour::red, 7});
    drawing.circle({}, 5.5, colour::ink, noPen);
    return drawing;
}

/// scales <grams of a full turn> <grams>
Drawing scales(const Data& data)
{
    // Fifty ticks with five labels make ten ticks from label to label; with 1000 grams to the
    // turn, a tick is 20 grams and the labels run from 0 to 800. The full turn has no label, since
    // it falls on the zero.
    Drawing drawing = dial(50, 5, colour::green);
    for (int i = 0; i < 5; ++i)
        write(drawing, polar(i == 0 ? 68 : 59, 90 - i * 72), decimal(data.number(0) * i / 5), 19);
    write(drawing, {0, 24}, "g", 20, colour::blue);
    // The needle turns by the share of a full turn, so 300 of 1000 grams is 108 degrees clockwise
    // from the top. The first number is a divisor and must not be zero.
    drawing.line({}, polar(84, 90 - 360 * data.number(1) / data.number(0)), redPen);
    drawing.dot({});
    return drawing;
}

/// numberline <from> <to> <tick> <labelled every> <arrow at>
Drawing numberLine(const Data& data)
{
    constexpr double length = 480;
    const double from = data.number(0);
    const double span = data.number(1) - from;
    const int ticks = stepsIn(span, data.number(2));
    // Counts the ticks from one label to the next: a tick of 0.1 with labels every 0.5 gives 5.
    // stepsIn refuses labels closer than the ticks, so the remainder by major below never divides
    // by zero.
    const int major = stepsIn(data.number(3), data.number(2));
    Drawing drawing;
    // A scale that starts at zero begins at its first tick; any other runs on 12 to the left, as
    // the line continues there.
    drawing.line({from == 0 ? 0.0 : -12.0, 0}, {length + 12, 0});
    for (int i = 0; i <= ticks; ++i) {
        const double x = length * i / ticks;
        drawing.line({x, 0}, {x, i % major == 0 ? -18.0 : i % 5 == 0 ? -14.0 : -9.0}, {colour::ink, 1.8});
        // Each label is worked out from the whole span instead of by adding steps, so rounding
        // errors do not pile up along the line.
        if (i % major == 0)
            writeBeside(drawing, {x, 2}, 270, decimal(from + span * i / ticks), 23);
    }
    // On a line from 20 to 30 an arrow at 24 stands at 480 * 4 / 10 = 192.
    const double x = length * (data.number(4) - from) / span;
    drawing.arrow({x, -46}, {x, -17});
    return drawing;
}

/// ruler <centimetres, up to 10>: a tape laid along it.
Drawing ruler(const Data& data)
{
    constexpr double millimetre = 5;
    Drawing drawing;
    // The tape lies above y = 0, the ruler's upper edge, and starts at its zero mark, not at its
    // end; 6 centimetres are 300 long.
    drawing.rect({0, -26, data.number(0) * 10 * millimetre, 26}, colour::pink, {colour::red, 1.2});
    drawing.rect({-14, 0, 100 * millimetre + 62, 52}, colour::cream, thinPen, 4);
    for (int i = 0; i <= 100; ++i) {
        const double x = i * millimetre;
        drawing.line({x, 0}, {x, i % 10 == 0 ? 22.0 : i % 5 == 0 ? 16.0 : 10.0}, {colour::ink, 1.1});
        if (i % 10 == 0)
            write(drawing, {x, 36}, QString::number(i / 10));
    }
    write(drawing, {100 * millimetre + 31, 37}, "cm", 18);
    return drawing;
}

/// litres <amount>: in measures of one litre, marked in tenths.
Drawing litres(const Data& data)
{
    constexpr double side = 110;
    Drawing drawing;
    // Comparing with the unrounded amount adds a measure for the part left over: 2.3 litres draw
    // three, the last filled to 0.3 of its height, which is 33. Zero litres draw nothing.
    for (int i = 0; i < data.number(0); ++i) {
        const double left = i * 108;
        const double level = side * std::min(1.0, data.number(0) - i);
        drawing.rect({left, -level, 90, level}, colour::water, noPen);
        // An open line, so that the measure has no lid; its walls stand 4 above the full mark.
        drawing.line(QList<QPointF>{{left, -side - 4}, {left, 0}, {left + 90, 0}, {left + 90, -side - 4}});
        for (int tenth = 1; tenth <= 10; ++tenth)
            drawing.line({left, -side * tenth / 10}, {left + (tenth % 5 == 0 ? 30 : 18), -side * tenth / 10},
                         thinPen);
        writeBeside(drawing, {left + 45, -side - 2}, 90, "1L");
    }
    return drawing;
}

/// thermometer <degrees, 0 to 30>
Drawing thermometer(const Data& data)
{
    constexpr double degree = 5.4;
    Drawing drawing;
    drawing.rect({-52, -176, 104, 200}, colour::cream, thinPen, 12);
    // Up is negative, so the column starts at the reading and runs 10 below the zero mark, into
    // the bulb: 20 degrees give a top at -108 and a height of 118.
    drawing.rect({-4, -data.number(0) * degree, 8, data.number(0) * degree + 10}, colour::red, noPen);
    drawing.circle({0, 13}, 8, colour::red, noPen);
    for (int i = 0; i <= 30; ++i) {
        drawing.line({-5, -i * degree}, {i % 5 == 0 ? 20.0 : 12.0, -i * degree}, {colour::ink, 0.9});
        if (i % 10 == 0)
            writeBeside(drawing, {-8, -i * degree}, 180, QString::number(i));
    }
    write(drawing, {36, -160}, "℃");
    return drawing;
}

/// tape <equal parts> <coloured parts> [<label of the whole>]
Drawing tape(const Data& data)
{
    constexpr double length = 420;
    const double part = length / data.count(0);
    Drawing drawing;
    for (int i = 0; i < data.count(0); ++i)
        drawing.rect({i * part, 0, part, 34}, i < data.count(1) ? colour::orange : colour::white,
                     {colour::ink, 2});
    if (data.size() > 2) {
        drawing.line(arc({length / 2, -3}, {length / 2, 14}, 0, 180), thinPen);
        // The white patch must come after the arc and before the label, because it interrupts the
        // arc where the label stands.
        drawing.rect({length / 2 - 28, -26, 56, 20}, colour::white, noPen);
        write(drawing, {length / 2, -17}, data.word(2));
    }
    return drawing;
}

/// strips <squares>...: up to three tapes on squared paper, named あ, い and う.
Drawing strips(const Data& data)
{
    constexpr double side = 33;
    constexpr Colour fills[] = {colour::pink, colour::water, colour::green};
    Drawing drawing;
    // The limit of three keeps row inside both fills and the three names; further words are
    // ignored.
    for (int row = 0; row < std::min(data.size(), 3); ++row) {
        // The strip comes before the squares, so their lines stay visible across it and can be
        // counted.
        drawing.rect({0, row * side + 7, data.count(row) * side, side - 14}, fills[row], thinPen);
        for (int x = 0; x < 11; ++x)
            drawing.rect({x * side, row * side, side, side}, colour::none, {"#8a909c", 1});
        writeBeside(drawing, {-2, (row + 0.5) * side}, 180, QString("あいう").at(row), 24);
    }
    return drawing;
}

/// lever <left place> <weight> <right place> <weight>: a balance with six places on each arm.
Drawing lever(const Data& data)
{
    constexpr double step = 36;
    Drawing drawing;
    drawing.polygon(QList<QPointF>{{0, 0}, {-16, 56}, {16, 56}}, colour::grey, thinPen);
    drawing.rect({-6.6 * step, -13, 13.2 * step, 26}, colour::yellow, thinPen, 5);
    drawing.dot({});
    // Side 0 reads words 0 and 1 and hangs its weight to the left, side 1 reads words 2 and 3 and
    // hangs it to the right; place 3 on the left is at x = -108.
    for (const int side : {0, 1}) {
        const double way = side == 0 ? -step : step;
        for (int place = 1; place <= 6; ++place)
            write(drawing, {way * place, 0}, QString::number(place), 20);
        const double x = way * data.count(side * 2);
        drawing.line({x, 13}, {x, 26});
        drawing.rect({x - 28, 26, 56, 32}, colour::sky, thinPen, 6);
        data.measure(side * 2 + 1).write(drawing, {x, 27}, 270);
    }
    return drawing;
}

} // namespace

Figures measuringFigures()
{
    // The functions are local to this source, so this table is how the rest of the program reaches
    // them, and the names in it are the words that select a figure.
    return {{"clock", clock}, {"scales", scales}, {"numberline", numberLine},
            {"ruler", ruler}, {"litres", litres}, {"thermometer", thermometer},
            {"tape", tape},   {"strips", strips}, {"lever", lever}};
}

} // namespace torvela::bake::drills
