// Angles and circles.
#include "bake/drills/figures/plane.h"

#include "bake/job.h"

#include <QLineF>
#include <QtMath>

namespace torvela::bake::drills {
namespace {

// Shared by the circles of discWith() and its callers; other figures here set their own size.
constexpr double radius = 80;

// Fills the angle that opens counter-clockwise from the direction `from`, and labels it along its
// bisector. An angle without a label gets no mark at all.
void markAngle(Drawing& drawing, QPointF corner, double from, const Measure& angle)
{
    if (angle.label.isEmpty())
        return;
    drawing.wedge(corner, 20, from, from + angle.value, angle.label == '?' ? colour::pink : colour::sky,
                  thinPen);
    const double middle = from + angle.value / 2;
    // A narrow angle has little room near its corner, so its label starts further out: 40 degrees
    // puts it 32 away, 90 degrees only 19.
    angle.write(drawing, corner + polar(angle.value < 50 ? 32 : 19, middle), middle);
}

/// rays <angle>...: angles side by side about one point, from the right.
Drawing rays(const Data& data)
{
    Drawing drawing;
    double from = 0;
    for (int i = 0; i < data.size(); ++i) {
        markAngle(drawing, {}, from, data.measure(i));
        // Each ray is drawn after the wedge beside it, to lie on top. A ray between two angles is
        // drawn again here because the second wedge has just covered its edge. Angles of 30 and 60
        // give rays at 0, 30 and 90.
        drawing.line({}, polar(100, from));
        from += data.measure(i).value;
        drawing.line({}, polar(100, from));
    }
    return drawing;
}

/// corners <angle>...: the polygon that has these angles.
Drawing corners(const Data& data)
{
    // Every side touches one circle, which fixes the shape by its angles alone.
    QPolygonF points;
    // The direction in which the current side touches the circle. Starting at 270, straight down,
    // makes the closing side, from the last point to the first, a level base.
    double touch = 270;
    for (int i = 0; i < data.size(); ++i) {
        const double turn = 180 - data.measure(i).value;
        // The corner between two touching sides lies halfway between their touch points, at 1/cos
        // of half the turn for a circle of radius 1. Four right angles put the corners at 315, 45,
        // 135 and 225 degrees, each about 1.414 out.
        points << polar(1 / std::cos(qDegreesToRadians(turn / 2)), touch + turn / 2);
        touch += turn;
    }
    // The turns of a closed polygon add up to 360, and 270 + 360 is 630. Three angles of 60 turn
    // by 120 each and pass; the tolerance absorbs rounding.
    if (std::abs(touch - 630) > 0.01)
        throw Error("these angles make no polygon");
    const double scale = std::min(255 / points.boundingRect().width(), 190 / points.boundingRect().height());
    for (QPointF& point : points)
        point *= scale;
    Drawing drawing;
    drawing.polygon(points, colour::cream, noPen);
    for (int i = 0; i < data.size(); ++i)
        markAngle(drawing, points[i], QLineF(points[i], points[(i + 1) % data.size()]).angle(),
                  data.measure(i));
    // The outline comes last, over the marks, which would otherwise hide part of it.
    drawing.polygon(points, colour::none);
    return drawing;
}

/// parallels <angle at the lower line> <angle at the upper>: the upper one is the same, or the one next to
/// it.
Drawing parallels(const Data& data)
{
    const Measure lower = data.measure(0);
    const Measure upper = data.measure(1);
    const QPointF crossing = polar(85 / std::sin(qDegreesToRadians(lower.value)), lower.value);
    Drawing drawing;
    markAngle(drawing, {}, 0, lower);
    // An equal angle sits in the same place as the lower one. Any other starts at the slanted line
    // and opens to the left: with 60 below and 120 above, it spans 60 to 180.
    markAngle(drawing, crossing, upper.value == lower.value ? 0 : lower.value, upper);
    for (const double y : {0.0, crossing.y()})
        drawing.line({crossing.x() / 2 - 110, y}, {crossing.x() / 2 + 110, y}, {colour::blue, 2.5});
    drawing.line(crossing * -0.4, crossing * 1.65);
    return drawing;
}

/// protractor <degrees>
Drawing protractor(const Data& data)
{
    constexpr double rim = 128;
    Drawing drawing;
    drawing.wedge({}, rim, 0, 180, colour::mist, thinPen);
    drawing.wedge({}, 30, 0, data.number(0), colour::pink, thinPen);
    for (const double angle : {0.0, data.number(0)})
        drawing.line({}, polar(rim + 10, angle), {colour::red, 2.5});
    for (int angle = 0; angle <= 180; angle += 5) {
        drawing.line(polar(rim, angle), polar(rim - (angle % 10 == 0 ? 14 : 7), angle), thinPen);
        // The labels at 0 and 180 are raised by 11 to clear the base line.
        if (angle % 30 == 0)
            write(drawing, polar(rim - 31, angle) - QPointF(0, angle % 180 == 0 ? 11 : 0),
                  QString::number(angle), 18);
    }
    return drawing;
}

Drawing discWith(QPointF from, const Measure& length)
{
    Drawing drawing;
    drawing.circle({}, radius, colour::yellow);
    drawing.line(from, {radius, 0}, {colour::blue, 2.5});
    drawing.dot({});
    // Written from right to left, so that the right hand, and with it the label, is above the
    // line.
    length.writeAlong(drawing, {radius, -2}, from - QPointF(0, 2));
    return drawing;
}

/// radius <length>: a circle.
Drawing withRadius(const Data& data)
{
    return discWith({}, data.measure(0));
}

/// diameter <length>: a circle.
Drawing withDiameter(const Data& data)
{
    return discWith({-radius, 0}, data.measure(0));
}

/// sector <degrees> <radius>
Drawing sector(const Data& data)
{
    // Beyond a right angle the sector also spreads to the left of its centre, so it gets a shorter
    // radius to limit its width.
    const double length = data.number(0) > 90 ? 105 : 140;
    Drawing drawing;
    drawing.wedge({}, length, 0, data.number(0), colour::yellow);
    drawing.dot({});
    if (data.number(0) == 90)
        markRightAngle(drawing, {}, 0);
    data.measure(1).writeSpanning(drawing, length);
    return drawing;
}

/// discs <count> <length of the box> [frame]: circles that just fit a box; "frame" colours the box instead.
Drawing discs(const Data& data)
{
    // The row is at most 240 wide and a disc at most 150: one disc gets 150, two get 120, four get
    // 60.
    const double side = std::min(150.0, 240.0 / data.count(0));
    // The presence of a third word decides, whatever it says.
    const bool frame = data.size() > 2;
    const QRectF box(0, 0, side * data.count(0), side);
    Drawing drawing;
    drawing.rect(box, frame ? colour::yellow : colour::white);
    for (int i = 0; i < data.count(0); ++i) {
        const QPointF centre(side * (i + 0.5), side / 2);
        drawing.circle(centre, side / 2, frame ? colour::white : colour::yellow, {colour::ink, 2});
        drawing.dot(centre);
    }
    data.measure(1).writeAlong(drawing, box.bottomLeft(), box.bottomRight());
    return drawing;
}

} // namespace

Figures angleFigures()
{
    return {{"rays", rays},           {"corners", corners},
            {"parallels", parallels}, {"protractor", protractor},
            {"radius", withRadius},   {"diameter", withDiameter},
            {"sector", sector},       {"discs", discs}};
}

} // namespace torvela::bake::drills
