// Plane shapes, drawn to the measures that they are labelled with.
#include "bake/drills/figures/plane.h"

#include "bake/job.h"

#include <QLineF>
#include <QtMath>

namespace torvela::bake::drills {
namespace {

// Draws plane shapes as yellow polygons, or as green squares for cells, with labels along the
// sides where measures are given. The measured figures first work out corners in the units of the
// data, then bring both directions to the page with one factor from scaleFor, so proportions stay
// true. Triangles by height, parallelograms and trapezoids all pass through betweenParallels,
// differing only in top side and shift. Since y grows downwards, heights are negated, and the
// edges given to writeAlong run counter-clockwise as seen on the page.
Drawing filled(const QPolygonF& corners)
{
    Drawing drawing;
    drawing.polygon(corners, colour::yellow);
    return drawing;
}

/// shape <name>
Drawing shape(const Data& data)
{
    // Built once, at the first call. These corners are already in page units and bypass scaleFor,
    // so a new shape must be given at its final size.
    static const std::map<QString, QList<QPointF>> shapes{
        {"circle", arc({}, {55, 55}, 0, 360)},
        {"triangle", {{0, 0}, {120, 0}, {60, -104}}},
        {"isosceles", {{0, 0}, {70, 0}, {35, -120}}},
        {"rightTriangle", {{0, 0}, {120, 0}, {0, -80}}},
        {"obtuse", {{0, 0}, {75, 0}, {125, -75}}},
        {"scalene", {{0, 0}, {130, 0}, {95, -90}}},
        {"square", {{0, 0}, {95, 0}, {95, -95}, {0, -95}}},
        {"rectangle", {{0, 0}, {125, 0}, {125, -70}, {0, -70}}},
        {"rhombus", {{0, 0}, {65, 38}, {130, 0}, {65, -38}}},
        {"parallelogram", {{0, 0}, {95, 0}, {130, -60}, {35, -60}}},
        {"trapezoid", {{0, 0}, {125, 0}, {80, -75}, {20, -75}}},
        {"quadrilateral", {{0, 0}, {125, 10}, {85, -95}, {25, -55}}}};
    const auto found = shapes.find(data.word(0));
    if (found == shapes.end())
        throw Error("unknown shape " + data.word(0));
    return filled(found->second);
}

/// regular <corners>
Drawing regular(const Data& data)
{
    QPolygonF corners;
    for (int i = 0; i < data.count(0); ++i)
        corners << polar(62, 270 + 360 * (i + 0.5) / data.count(0));
    return filled(corners);
}

/// rect <width> <height>
Drawing rect(const Data& data)
{
    const Measure width = data.measure(0);
    const Measure height = data.measure(1);
    // One factor serves both sides: 8 by 6 takes the smaller of 170 / 8 and 135 / 6, which is
    // 21.25, and becomes 170 by 127.5.
    const QRectF box(QPointF(), QSizeF(width.value, height.value) * scaleFor(width.value, height.value));
    Drawing drawing = filled(box);
    width.writeAlong(drawing, box.bottomLeft(), box.bottomRight());
    height.writeAlong(drawing, box.topLeft(), box.bottomLeft());
    return drawing;
}

/// ell <width> <height> <top side> <right side>: a rectangle without its upper right corner.
Drawing ell(const Data& data)
{
    const double scale = scaleFor(data.measure(0).value, data.measure(1).value);
    const auto length = [&](int index) { return data.measure(index).value * scale; };
    // Listed counter-clockwise from the lower left. Measures 8, 6, 3 and 2 give, before scaling,
    // (0, 0), (8, 0), (8, -2), (3, -2), (3, -6) and (0, -6).
    const QList<QPointF> corners{{0, 0},
                                 {length(0), 0},
                                 {length(0), -length(3)},
                                 {length(2), -length(3)},
                                 {length(2), -length(1)},
                                 {0, -length(1)}};
    Drawing drawing = filled(corners);
    // Pairs a measure with the corner at which its side begins; the height, measure 1, is the side
    // from corner 5 back to corner 0. The two inner sides get no label, as they follow from the
    // other four.
    for (const auto& [index, side] : {std::pair{0, 0}, {1, 5}, {2, 4}, {3, 1}})
        data.measure(index).writeAlong(drawing, corners[side], corners[(side + 1) % 6]);
    return drawing;
}

/// A shape between two level lines, whose top side begins `shift` to the right of its base.
Drawing betweenParallels(const Measure& base, const Measure& top, const Measure& height, double shift,
                         const Measure& slant = {})
{
    // The width is whichever reaches further, the base or the end of the top side, so a leaning
    // shape fits too: base 4 with an apex at 6 is scaled for 6.
    const double scale = scaleFor(std::max(base.value, shift + top.value), height.value) * 1.15;
    const QPointF topLeft = QPointF(shift, -height.value) * scale;
    const QPointF topRight = topLeft + QPointF(top.value * scale, 0);
    const QPointF right(base.value * scale, 0);
    const QPointF foot(topLeft.x(), 0);
    // When the top has no length, its two corners coincide and the shape is a triangle.
    Drawing drawing = filled(QList{QPointF(), right, topRight, topLeft});
    // A height without a label gets neither the dashed line nor the right angle.
    if (!height.label.isEmpty()) {
        drawing.line(topLeft, foot, hiddenPen);
        // When the top starts beyond the base, the foot of the height lies outside the shape, and
        // the base is extended to meet it.
        if (shift > base.value)
            drawing.line(right, foot, hiddenPen);
        markRightAngle(drawing, foot, 90);
    }
    base.writeSpanning(drawing, right.x());
    top.writeAlong(drawing, topRight, topLeft);
    height.write(drawing, foot * 0.62 + topLeft * 0.38, 0);
    slant.writeAlong(drawing, topLeft, {});
    return drawing;
}

/// triangle <base> <height> <how far right the apex stands>
Drawing triangle(const Data& data)
{
    return betweenParallels(data.measure(0), {}, data.measure(1), data.number(2));
}

/// parallelogram <base> <height> <slanting side>
Drawing parallelogram(const Data& data)
{
    const Measure height = data.measure(1);
    const Measure slant = data.measure(2);
    // The shift below is the third side of a right triangle, so the slant must exceed the height;
    // 5 and 4 give a shift of 3. Equal lengths would make a rectangle and are refused as well.
    if (slant.value <= height.value)
        throw Error("the slanting side is longer than the height");
    return betweenParallels(data.measure(0), {data.measure(0).value}, height,
                            std::sqrt(slant.value * slant.value - height.value * height.value), slant);
}

/// trapezoid <top> <base> <height>
Drawing trapezoid(const Data& data)
{
    // The data name the top first, the helper takes the base first. Four tenths of the difference
    // go to the left, so the legs are unequal: base 10 and top 5 leave 2 on the left and 3 on the
    // right.
    return betweenParallels(data.measure(1), data.measure(0), data.measure(2),
                            (data.measure(1).value - data.measure(0).value) * 0.4);
}

/// sides <base> <right side> <left side>: a triangle.
Drawing sides(const Data& data)
{
    const double base = data.measure(0).value;
    const double right = data.measure(1).value;
    const double left = data.measure(2).value;
    // By the law of cosines, x is how far right of the left corner the apex stands: base 5, right
    // 4 and left 3 give 18 / 10 = 1.8, and then a height of 2.4.
    const double x = (base * base + left * left - right * right) / (2 * base);
    // If x reaches the left side's length, no height remains: 10, 3 and 4 give 5.35 against 4.
    // This also keeps the root below from a negative number.
    if (std::abs(x) >= left)
        throw Error("these sides make no triangle");
    const double height = std::sqrt(left * left - x * x);
    const double scale = scaleFor(base, height);
    const QList<QPointF> corners{{}, {base * scale, 0}, QPointF(x, -height) * scale};
    Drawing drawing = filled(corners);
    // Marks a right angle only at the lower left corner; base 4, right 5 and left 3 give exactly
    // zero.
    if (x == 0)
        markRightAngle(drawing, {}, 0);
    for (int i = 0; i < 3; ++i)
        data.measure(i).writeAlong(drawing, corners[i], corners[(i + 1) % 3]);
    return drawing;
}

/// cells <rows parted by "/", with # for a square and . for none>
Drawing cells(const Data& data)
{
    constexpr double side = 32;
    Drawing drawing;
    const QStringList rows = data.word(0).split('/');
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < rows[y].size(); ++x) {
            // Whatever is not # leaves a gap but keeps its place: "##/.#" has its lower square
            // under the right one. Rows may differ in length.
            if (rows[y][x] == '#')
                drawing.rect({x * side, y * side, side, side}, colour::green, {colour::ink, 2});
        }
    }
    return drawing;
}

} // namespace

Figures shapeFigures()
{
    return {{"shape", shape},         {"regular", regular},
            {"rect", rect},           {"ell", ell},
            {"triangle", triangle},   {"parallelogram", parallelogram},
            {"trapezoid", trapezoid}, {"sides", sides},
            {"cells", cells}};
}

} // namespace torvela::bake::drills
