// The figures that are drawn by hand, in art/drills/.
#include "bake/drills/figure.h"

namespace torvela::bake::drills {
namespace {

Drawing single(const QString& reference, double size)
{
    Drawing drawing;
    drawing.art(reference, {}, size);
    return drawing;
}

/// picture <name in things.svg>
Drawing picture(const Data& data)
{
    return single("things#" + data.word(0), 140);
}

/// diagram <name in diagrams.svg>
Drawing diagram(const Data& data)
{
    return single("diagrams#" + data.word(0), 200);
}

/// symbol <name in mapSymbols.svg>
Drawing symbol(const Data& data)
{
    Drawing drawing;
    drawing.rect({-70, -70, 140, 140}, colour::cream, noPen, 14);
    drawing.art("mapSymbols#" + data.word(0), {}, 120);
    return drawing;
}

} // namespace

Figures artFigures()
{
    return {{"picture", picture}, {"diagram", diagram}, {"symbol", symbol}};
}

} // namespace torvela::bake::drills
