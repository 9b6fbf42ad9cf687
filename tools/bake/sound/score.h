// Reads a score of art/sound/, whose notation art/README.md describes.
#pragma once

#include "bake/sound/instruments.h"

namespace torvela::bake::sound {

struct Score {
    std::vector<Note> notes;
    double length = 0; ///< seconds
    bool loops = false;
    double level = -14; ///< of the loudest moment, in decibels below full scale
    double echo = 0;    ///< how much of the room is heard

    /// Throws std::runtime_error, naming the line, for anything that makes no sense.
    static Score parse(const QString& text);
};

} // namespace torvela::bake::sound
