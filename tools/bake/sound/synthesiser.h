// Turns a score into finished sound.
#pragma once

#include "bake/sound/score.h"

namespace torvela::bake::sound {

/// One channel of exactly the score's length, at its level and never near clipping.
std::vector<float> synthesise(const Score& score);

/// Each throws std::runtime_error when the file can't be written. The WAV has 16 bits a sample, which every
/// player reads.
void writeMp3(std::span<const float> samples, const QString& path);
void writeWav(std::span<const float> samples, const QString& path);

} // namespace torvela::bake::sound
