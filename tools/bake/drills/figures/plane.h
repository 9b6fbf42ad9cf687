// What the figures of plane shapes, angles and solids share.
#pragma once

#include "bake/drills/figure.h"

namespace torvela::bake::drills {

/// The scale at which a shape of this size leaves room for its labels.
inline double scaleFor(double width, double height)
{
    return std::min(170 / width, 135 / height);
}

/// The small square in the right angle between `angle` and `angle` + 90.
inline void markRightAngle(Drawing& drawing, QPointF corner, double angle)
{
    const QPointF first = polar(11, angle);
    const QPointF second = polar(11, angle + 90);
    drawing.line(QList{corner + first, corner + first + second, corner + second}, {colour::red, 1.5});
}

} // namespace torvela::bake::drills
