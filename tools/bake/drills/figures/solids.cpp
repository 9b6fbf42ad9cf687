// Solids, seen from the front and above, with their hidden edges dashed.
#include "bake/drills/figures/plane.h"

namespace torvela::bake::drills {
namespace {

/// How far a unit of depth moves a point on the page.
constexpr QPointF depthStep(0.45, -0.36);
/// How flat a level circle looks.
constexpr double flatness = 0.32;

/// A prism whose `front` face, listed counter-clockwise, is swept `back`.
Drawing sweep(const QPolygonF& front, QPointF back)
{
    Drawing drawing;
    Drawing hidden;
    const qsizetype count = front.size();
    const auto isSeen = [&](qsizetype side) {
        const QPointF edge = front[(side + 1) % count] - front[side % count];
        return edge.x() * back.y() - edge.y() * back.x() > 0;
    };
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF from = front[i];
        const QPointF to = front[(i + 1) % count];
        if (isSeen(i))
            drawing.polygon(QList{from, to, to + back, from + back},
                            from.y() == to.y() ? colour::mist : colour::water);
        else
            hidden.line(from + back, to + back, hiddenPen);
        if (!isSeen(i) && !isSeen(i + 1))
            hidden.line(to, to + back, hiddenPen);
    }
    drawing.polygon(front, colour::sky);
    drawing.add(hidden, {});
    return drawing;
}

/// A solid whose front is a rectangle, or the right triangle that is half of it.
Drawing block(const Data& data, bool halved)
{
    const Measure width = data.measure(0);
    const Measure depth = data.measure(1);
    const Measure height = data.measure(2);
    const QPointF back = depthStep * depth.value;
    const double scale = scaleFor(width.value + back.x(), height.value - back.y());
    const QPointF right(width.value * scale, 0);
    const QPointF top(0, -height.value * scale);
    Drawing drawing = sweep(halved ? QList{QPointF(), right, top} : QList{QPointF(), right, right + top, top},
                            back * scale);
    if (halved)
        markRightAngle(drawing, {}, 0);
    width.writeAlong(drawing, {}, right);
    depth.writeAlong(drawing, right, right + back * scale);
    height.writeAlong(drawing, top, {});
    return drawing;
}

/// box <width> <depth> <height>
Drawing box(const Data& data)
{
    return block(data, false);
}

/// wedge <width> <depth> <height>: a prism on a right triangle.
Drawing wedge(const Data& data)
{
    return block(data, true);
}

/// prism <corners>: standing on a regular polygon.
Drawing prism(const Data& data)
{
    QPolygonF top;
    for (int i = 0; i < data.count(0); ++i) {
        const QPointF corner = polar(68, 12 + 360.0 * i / data.count(0));
        top << QPointF(corner.x(), corner.y() * 0.42);
    }
    return sweep(top, {0, 105});
}

/// cylinder <radius> <height>
Drawing cylinder(const Data& data)
{
    const Measure radius = data.measure(0);
    const Measure height = data.measure(1);
    const double scale = scaleFor(radius.value * 2, height.value + radius.value * 2 * flatness) * 1.1;
    const QSizeF radii = QSizeF(1, flatness) * radius.value * scale;
    const QPointF foot(0, height.value * scale);
    const QPointF rim(radii.width(), 0);
    Drawing drawing;
    drawing.polygon(arc(foot, radii, 180, 360) << rim << -rim, colour::sky);
    drawing.line(arc(foot, radii, 0, 180), hiddenPen);
    drawing.ellipse({}, radii, colour::mist);
    if (!radius.label.isEmpty()) {
        drawing.line({}, rim, {colour::blue, 2.5});
        drawing.dot({});
        drawing.line(rim / 2, rim / 2 - QPointF(0, radii.height() + 4), thinPen);
        radius.write(drawing, rim / 2 - QPointF(0, radii.height() + 2), 90);
    }
    height.writeAlong(drawing, foot + rim, rim);
    return drawing;
}

/// cubes <wide> <deep> <high>
Drawing cubes(const Data& data)
{
    constexpr double side = 36;
    const QPointF right(side, 0);
    const QPointF up(0, -side);
    const QPointF back = depthStep * side;
    Drawing drawing;
    for (int z = data.count(1) - 1; z >= 0; --z) {
        for (int i = 0; i < data.count(0) * data.count(2); ++i) {
            const int level = i / data.count(0);
            const QPointF corner = right * (i % data.count(0) + 1) + up * (level + 1) + back * z;
            const auto face = [&](QPointF a, QPointF b, Colour fill) {
                drawing.polygon(QList{corner, corner + a, corner + a + b, corner + b}, fill, thinPen);
            };
            face(-right, -up, colour::sky);
            face(-right, back, colour::mist);
            face(-up, back, colour::water);
        }
    }
    return drawing;
}

} // namespace

Figures solidFigures()
{
    return {{"box", box}, {"wedge", wedge}, {"prism", prism}, {"cylinder", cylinder}, {"cubes", cubes}};
}

} // namespace torvela::bake::drills
