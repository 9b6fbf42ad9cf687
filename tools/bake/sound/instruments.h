// The instruments that a score can name, and how each sounds one note.
#pragma once

#include <QString>

#include <span>
#include <vector>

namespace torvela::bake::sound {

constexpr int sampleRate = 44100;

/// One sine of an instrument's tone.
struct Partial {
    double ratio; ///< to the note's pitch
    double gain;
    double decay; ///< seconds in which it falls to about a third
};

struct Instrument {
    QString name;
    double attack = 0.004; ///< seconds
    double release = 0.05; ///< seconds that it rings on after the note's end
    std::vector<Partial> partials;
    double vibratoRate = 0;  ///< hertz
    double vibratoDepth = 0; ///< share of the pitch
    double noise = 0;        ///< gain of the breath or rustle, which centres on the pitch
    double noiseDecay = 1;
};

struct Note {
    const Instrument* instrument = nullptr;
    double start = 0;  ///< seconds
    double length = 0; ///< seconds
    double pitch = 0;  ///< hertz
    double endPitch = 0;
    double gain = 1;
};

/// Null when there is none of that name.
const Instrument* findInstrument(const QString& name);

/// Adds the note to the samples, as far as they reach.
void play(const Note& note, std::span<float> samples);

} // namespace torvela::bake::sound
