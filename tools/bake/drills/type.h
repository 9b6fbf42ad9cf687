// Sets a question's texts in the school-style type. In a text, {3/4} is a stacked fraction, [this] is
// underlined, and □ is a box to fill.
#pragma once

#include "bake/drills/drawing.h"

#include <limits>

namespace torvela::bake::drills {

/// The attributes that the texts inherit from their document.
constexpr auto typeAttributes = R"(font-family="Klee One" font-weight="600" style="font-kerning:none")";

constexpr double labelSize = 21;

/// Lines break between phrases; a phrase that is wider than `width` sticks out.
Drawing typeset(const QString& text, double size, Colour colour = colour::ink,
                double width = std::numeric_limits<double>::max());

/// Writes one line about `centre`.
void write(Drawing& drawing, QPointF centre, const QString& text, double size = labelSize,
           Colour colour = colour::ink);

/// Writes one line next to `point`, on the side that `angle` points to.
void writeBeside(Drawing& drawing, QPointF point, double angle, const QString& text, double size = labelSize,
                 Colour colour = colour::ink);

} // namespace torvela::bake::drills
