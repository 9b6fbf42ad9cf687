// A rectangle in content units, with the few operations that layouts are written in.
#pragma once

#include <QRectF>

#include <algorithm>

namespace torvela {

struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static Box around(QPointF centre, double width, double height)
    {
        return {centre.x() - width / 2, centre.y() - height / 2, width, height};
    }

    QRectF rect() const { return {x, y, w, h}; }
    QPointF centre() const { return {x + w / 2, y + h / 2}; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }

    Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }

    // These keep the centre.
    Box sized(double width, double height) const { return around(centre(), width, height); }
    Box inset(double dx, double dy) const { return sized(w - 2 * dx, h - 2 * dy); }
    Box inset(double d) const { return inset(d, d); }
    Box scaled(double fx, double fy) const { return sized(w * fx, h * fy); }
    Box scaled(double f) const { return scaled(f, f); }
    /// The largest box of the given width : height that fits.
    Box fitted(double aspect) const { return sized(std::min(w, h * aspect), std::min(h, w / aspect)); }
    Box square() const { return fitted(1); }

    /// The stretch between two fractions of the width, or of the height.
    Box across(double from, double to) const { return {x + w * from, y, w * (to - from), h}; }
    Box down(double from, double to) const { return {x, y + h * from, w, h * (to - from)}; }

    /// One of `count` equal columns or rows, counted from 0.
    Box column(double index, int count, double gap = 0) const
    {
        const double step = (w + gap) / count;
        return {x + index * step, y, step - gap, h};
    }
    Box row(double index, int count, double gap = 0) const
    {
        const double step = (h + gap) / count;
        return {x, y + index * step, w, step - gap};
    }

    // These cut a strip and a gap off this box, and return the strip.
    Box cutTop(double height, double gap = 0)
    {
        const Box strip{x, y, w, height};
        y += height + gap;
        h -= height + gap;
        return strip;
    }
    Box cutBottom(double height, double gap = 0)
    {
        h -= height + gap;
        return {x, bottom() + gap, w, height};
    }
    Box cutLeft(double width, double gap = 0)
    {
        const Box strip{x, y, width, h};
        x += width + gap;
        w -= width + gap;
        return strip;
    }
    Box cutRight(double width, double gap = 0)
    {
        w -= width + gap;
        return {right() + gap, y, width, h};
    }
};

} // namespace torvela
