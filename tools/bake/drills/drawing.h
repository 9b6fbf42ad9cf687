// A piece of a question's picture: SVG markup that knows how much room it takes. Angles are in degrees,
// counter-clockwise from the right.
#pragma once

#include <QPolygonF>
#include <QRectF>
#include <QString>

namespace torvela::bake::drills {

using Colour = const char*;

namespace colour {
constexpr Colour none = "none";
constexpr Colour white = "#fff";
constexpr Colour ink = "#2b2b33";
constexpr Colour grey = "#b4bac4";
constexpr Colour red = "#dc3545";
constexpr Colour blue = "#2470c8";
constexpr Colour sky = "#c9e6fb";
constexpr Colour water = "#7cc4f2";
constexpr Colour mist = "#eef5fd";
constexpr Colour cream = "#fff7df";
constexpr Colour yellow = "#ffdf7e";
constexpr Colour orange = "#ffb36b";
constexpr Colour pink = "#ffc6cf";
constexpr Colour green = "#bfe6ae";
} // namespace colour

struct Pen {
    Colour colour = colour::ink;
    double width = 2.5;
    bool dashed = false;
};

constexpr Pen noPen{colour::none, 0};
constexpr Pen thinPen{colour::ink, 1.3};
constexpr Pen gridPen{colour::grey, 1};
constexpr Pen hiddenPen{colour::ink, 1.3, true};
constexpr Pen redPen{colour::red, 3};

/// The point `length` away from the origin.
QPointF polar(double length, double angle);

class Drawing {
public:
    const QString& markup() const { return m_markup; }
    const QRectF& bounds() const { return m_bounds; }

    void add(const QString& markup, const QRectF& bounds);
    void add(const Drawing& other, QPointF offset, double scale = 1);
    void addCentred(const Drawing& other, QPointF centre, double scale = 1);

    void line(const QPolygonF& points, Pen pen = {});
    void line(QPointF from, QPointF to, Pen pen = {}) { line(QList{from, to}, pen); }
    void arrow(QPointF from, QPointF tip);
    void polygon(const QPolygonF& points, Colour fill, Pen pen = {});
    void rect(const QRectF& rect, Colour fill, Pen pen = {}, double radius = 0);
    void ellipse(QPointF centre, QSizeF radii, Colour fill, Pen pen = {});
    void circle(QPointF centre, double radius, Colour fill, Pen pen = {});
    void dot(QPointF centre, Colour fill = colour::ink) { circle(centre, 3.5, fill, noPen); }
    void wedge(QPointF centre, double radius, double from, double to, Colour fill, Pen pen = {});
    /// A drawing of art/drills/, such as "things#apple". Each fills the square of 200 about its origin.
    void art(const QString& reference, QPointF centre, double size);

    /// The largest scale at which the drawing fits into `room`.
    double scaleWithin(QSizeF room) const;

private:
    void addShape(const QString& element, const QRectF& bounds, Colour fill, Pen pen);

    QString m_markup;
    QRectF m_bounds;
};

/// Points along an ellipse about `centre`.
QPolygonF arc(QPointF centre, QSizeF radii, double from, double to);

/// A number as SVG attributes and scale labels write it.
QString decimal(double value);

} // namespace torvela::bake::drills
