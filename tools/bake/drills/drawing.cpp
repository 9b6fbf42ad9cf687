/*
 * Builds SVG fragments together with the rectangle they cover, so that a picture can be placed,
 * centred and scaled without parsing its markup. Shapes go through addShape(), which allows for
 * the stroke and hands text and bounds to the first add(). Whole drawings come in through the
 * second add(), which wraps them in a transformed group. As in SVG, y grows downwards, although
 * angles run counter-clockwise.
 */
#include "bake/drills/drawing.h"

#include <QLineF>
#include <QtMath>

namespace torvela::bake::drills {
namespace {

QString pointList(const QPolygonF& points)
{
    QString list;
    for (const QPointF point : points)
        list += decimal(point.x()) + ',' + decimal(point.y()) + ' ';
    return list;
}

} // namespace

QString decimal(double value)
{
    // Keeps three decimals at most and drops trailing zeros: 2.50049 becomes 2.5.
    return QString::number(std::round(value * 1000) / 1000, 'g', 12);
}

QPointF polar(double length, double angle)
{
    // QLineF already reckons with y pointing down, so polar(10, 90) lies at (0, -10), above the
    // origin.
    return QLineF::fromPolar(length, angle).p2();
}

QPolygonF arc(QPointF centre, QSizeF radii, double from, double to)
{
    // A step spans less than 3 degrees, and the extra one keeps the divisor below from being 0
    // when both angles are equal. A quarter circle takes 31 steps and so 32 points, both ends
    // included.
    const int steps = qCeil(std::abs(to - from) / 3) + 1;
    QPolygonF points;
    for (int i = 0; i <= steps; ++i) {
        const QPointF unit = polar(1, from + (to - from) * i / steps);
        points << centre + QPointF(unit.x() * radii.width(), unit.y() * radii.height());
    }
    return points;
}

void Drawing::add(const QString& markup, const QRectF& bounds)
{
    m_markup += markup;
    // Uniting with a null rectangle gives the other one, so the first bounds don't stretch to the
    // origin.
    m_bounds |= bounds;
}

void Drawing::add(const Drawing& other, QPointF offset, double scale)
{
    // One arg() call fills all the places at once, so a percent sign and digit inside the nested
    // markup stay as they are. SVG scales before it translates here, and the bounds follow suit.
    add(QString(R"|(<g transform="translate(%1 %2) scale(%3)">%4</g>)|")
            .arg(decimal(offset.x()), decimal(offset.y()), decimal(scale), other.m_markup),
        QRectF(offset + other.m_bounds.topLeft() * scale, other.m_bounds.size() * scale));
}

void Drawing::addCentred(const Drawing& other, QPointF centre, double scale)
{
    add(other, centre - other.m_bounds.center() * scale, scale);
}

void Drawing::addShape(const QString& element, const QRectF& bounds, Colour fill, Pen pen)
{
    // SVG centres a stroke on the outline, so half its width lies outside the shape.
    const double edge = pen.width / 2;
    add(QString(R"(<%1 fill="%2" stroke="%3" stroke-width="%4"%5/>)")
            .arg(element, fill, pen.colour, decimal(pen.width),
                 pen.dashed ? R"( stroke-dasharray="4 5")" : ""),
        bounds.adjusted(-edge, -edge, edge, edge));
}

void Drawing::line(const QPolygonF& points, Pen pen)
{
    addShape("polyline points=\"" + pointList(points) + '"', points.boundingRect(), colour::none, pen);
}

void Drawing::arrow(QPointF from, QPointF tip)
{
    const double back = QLineF(tip, from).angle();
    // The shaft stops 8 short of the tip, inside the head, so its blunt end can't show beyond the
    // point.
    line(from, tip + polar(8, back), redPen);
    polygon(QList{tip, tip + polar(14, back - 25), tip + polar(14, back + 25)}, colour::red, noPen);
}

void Drawing::polygon(const QPolygonF& points, Colour fill, Pen pen)
{
    addShape("polygon points=\"" + pointList(points) + '"', points.boundingRect(), fill, pen);
}

void Drawing::rect(const QRectF& rect, Colour fill, Pen pen, double radius)
{
    addShape(QString(R"(rect x="%1" y="%2" width="%3" height="%4" rx="%5")")
                 .arg(decimal(rect.x()), decimal(rect.y()), decimal(rect.width()), decimal(rect.height()),
                      decimal(radius)),
             rect, fill, pen);
}

void Drawing::ellipse(QPointF centre, QSizeF radii, Colour fill, Pen pen)
{
    addShape(
        QString(R"(ellipse cx="%1" cy="%2" rx="%3" ry="%4")")
            .arg(decimal(centre.x()), decimal(centre.y()), decimal(radii.width()), decimal(radii.height())),
        QRectF(centre - QPointF(radii.width(), radii.height()), radii * 2), fill, pen);
}

void Drawing::circle(QPointF centre, double radius, Colour fill, Pen pen)
{
    ellipse(centre, {radius, radius}, fill, pen);
}

void Drawing::wedge(QPointF centre, double radius, double from, double to, Colour fill, Pen pen)
{
    polygon(arc(centre, {radius, radius}, from, to) << centre, fill, pen);
}

void Drawing::art(const QString& reference, QPointF centre, double size)
{
    Drawing shared;
    shared.add("<use href=\"drills/" + reference + "\"/>", {-100, -100, 200, 200});
    // The referenced art spans 200 units, so a size of 140 gives a scale of 0.7.
    add(shared, centre, size / 200);
}

double Drawing::scaleWithin(QSizeF room) const
{
    return std::min(room.width() / m_bounds.width(), room.height() / m_bounds.height());
}

} // namespace torvela::bake::drills
