/*
 * Synthesises single notes and mixes them into a buffer of samples. A note points to an entry of
 * the fixed table in findInstrument(), and play() sums that entry's decaying sines and filtered
 * noise under one envelope. The output is added to what is already there, so notes can be played
 * in any order and overlap.
 */
#include "bake/sound/instruments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace torvela::bake::sound {
namespace {

constexpr double turn = 2 * std::numbers::pi;

/// Higher partials are left out: they are shrill, and would soon fold back as false tones.
constexpr double highestPartial = 11000;

/// Rises smoothly from 0 to 1 over the given time.
double swell(double time, double duration)
{
    // Before the start it gives 0, and halfway 0.5. The first test also keeps a duration of 0 from
    // being divided by.
    return time >= duration ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(time, 0.0) / duration);
}

/// A band of noise. It is the same on every run, so that a score always bakes to the same file.
class Rustle {
public:
    explicit Rustle(std::uint32_t seed) : m_state(seed) {}

    // A resonant filter run one sample at a time, so it must be called once for each sample in
    // turn. The pitch must be above 0, as the result is divided by a root of the tuning.
    double next(double pitch)
    {
        // The unsigned product wraps at 32 bits by design; the next line maps the state to the
        // range from -1 to just below 1.
        m_state = m_state * 1664525U + 1013904223U;
        const double white = m_state / 2147483648.0 - 1;
        // The limit of 6000 keeps the tuning at about 0.83 or less, so that the feedback below
        // stays stable.
        const double tuning = 2 * std::sin(std::numbers::pi * std::min(pitch, 6000.0) / sampleRate);
        m_low += tuning * m_band;
        m_band += tuning * (white - m_low - 0.6 * m_band);
        // A higher band is also a wider one and lets more noise through; the division evens out
        // the loudness.
        return m_band / std::sqrt(tuning);
    }

private:
    std::uint32_t m_state;
    double m_low = 0;
    double m_band = 0;
};

} // namespace

const Instrument* findInstrument(const QString& name)
{
    // Static, because notes keep pointers into it. Each partial is ratio, gain and decay; the last
    // four numbers are the vibrato's rate and depth, then the noise and its decay. "crunch" and
    // "wind" have no partials and are noise alone.
    static const std::vector<Instrument> instruments = {
        {"musicBox", 0.003, 0.7, {{1, 1, 0.6}, {2, 0.22, 0.3}, {3, 0.07, 0.15}, {5.4, 0.05, 0.04}}},
        {"bell", 0.003, 0.4, {{1, 1, 0.3}, {2, 0.15, 0.2}, {2.76, 0.18, 0.09}, {5.4, 0.06, 0.03}}},
        {"marimba", 0.003, 0.15, {{1, 1, 0.16}, {4, 0.25, 0.035}, {9.2, 0.05, 0.012}}},
        {"harp", 0.006, 0.25, {{1, 1, 0.45}, {2, 0.4, 0.22}, {3, 0.16, 0.12}, {4, 0.06, 0.07}}},
        {"bass", 0.012, 0.15, {{1, 1, 0.7}, {2, 0.55, 0.45}, {3, 0.25, 0.25}, {4, 0.08, 0.12}}},
        {"bubble", 0.004, 0.03, {{1, 1, 0.07}, {2, 0.12, 0.03}}},
        {"drum", 0.003, 0.1, {{1, 1, 0.11}, {1.6, 0.45, 0.06}, {2.3, 0.25, 0.04}}, 0, 0, 0.3, 0.02},
        {"flute", 0.045, 0.12, {{1, 1, 3}, {2, 0.18, 2}, {3, 0.06, 2}}, 5, 0.003, 0.015, 0.2},
        {"horn", 0.02, 0.08, {{1, 1, 1.5}, {2, 0.6, 1}, {3, 0.35, 0.6}, {4, 0.15, 0.4}}, 5.5, 0.004},
        {"whistle", 0.015, 0.04, {{1, 1, 4}, {1.06, 0.3, 4}}, 34, 0.03, 0.12, 4},
        {"crunch", 0.003, 0.03, {}, 0, 0, 1, 0.025},
        {"wind", 0.03, 0.25, {}, 0, 0, 1, 0.25},
    };
    const auto found = std::ranges::find(instruments, name, &Instrument::name);
    return found == instruments.end() ? nullptr : &*found;
}

// The note's length must be above 0, since the glide divides by it. A note that starts past the
// end of the samples adds nothing.
void play(const Note& note, std::span<float> samples)
{
    const Instrument& instrument = *note.instrument;
    const double duration = note.length + instrument.release;
    const auto first = static_cast<std::size_t>(note.start * sampleRate);
    const auto end = std::min(samples.size(), first + static_cast<std::size_t>(duration * sampleRate));

    // Seeded by the starting sample, so that notes with different starts do not repeat the same
    // noise.
    Rustle rustle(static_cast<std::uint32_t>(first));
    double phase = 0;
    for (std::size_t i = first; i < end; ++i) {
        const double time = static_cast<double>(i - first) / sampleRate;
        const double pitch = std::lerp(note.pitch, note.endPitch, std::min(time / note.length, 1.0));
        const double vibrato = instrument.vibratoDepth * std::sin(turn * instrument.vibratoRate * time);
        // The phase is summed step by step and not taken from time times pitch, so that a glide or
        // vibrato bends the tone without jumps.
        phase += turn * pitch * (1 + vibrato) / sampleRate;

        double value = 0;
        if (instrument.noise > 0)
            value = instrument.noise * std::exp(-time / instrument.noiseDecay) * rustle.next(pitch);
        for (const Partial& partial : instrument.partials) {
            // Judged by the starting pitch, so that a partial does not drop out in the middle of a
            // glide. The musicBox's 5.4 partial is silent for notes above about 2037 Hz.
            if (note.pitch * partial.ratio < highestPartial)
                value += partial.gain * std::exp(-time / partial.decay) * std::sin(phase * partial.ratio);
        }
        // The second swell runs backwards from the end: a harp note of 0.5 s is at full strength
        // until then, at half by 0.625 s, and silent at 0.75 s.
        const double envelope = swell(time, instrument.attack) * swell(duration - time, instrument.release);
        samples[i] += static_cast<float>(value * envelope * note.gain);
    }
}

} // namespace torvela::bake::sound
