// Lays a question out in its picture: the wording, the figure and the numbered choices.
#pragma once

#include "content/drills.h"

namespace torvela::bake::drills {

/// The picture as an SVG document, in the largest type that fits. Throws when no readable size does.
QString questionSvg(const content::DrillQuestion& question);

} // namespace torvela::bake::drills
