#include "bake/sound/synthesiser.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace torvela::bake::sound {
namespace {

/// Leaves room for the overshoot of MP3, and for a click on top of the music.
constexpr double highestPeak = 0.6;

std::size_t samplesIn(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

/// A small, soft room: echoes at unrelated distances, each duller than the one before.
void addEcho(std::vector<float>& samples, double amount)
{
    const std::vector<float> dry = samples;
    for (const std::size_t delay : {1307, 1637, 1811, 2089, 2467, 2903}) {
        std::vector<double> line(delay);
        double dulled = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            double& slot = line[i % delay];
            dulled = std::lerp(dulled, slot, 0.4);
            samples[i] += static_cast<float>(dulled * amount / 6);
            slot = dry[i] + 0.72 * dulled;
        }
    }
}

/// What rings on past the end of a loop sounds over its beginning, so that the seam can't be heard.
void wrapAround(std::vector<float>& samples, std::size_t length)
{
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void fadeOut(std::vector<float>& samples)
{
    const std::size_t fade = samples.size() / 4;
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

/// Loudness is that of the loudest twentieth of a second, which suits a click as well as a tune.
void setLevel(std::vector<float>& samples, double decibels)
{
    const std::size_t window = samplesIn(0.05);
    double energy = 0;
    double loudest = 0;
    double peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += std::pow(samples[i], 2) - (i < window ? 0 : std::pow(samples[i - window], 2));
        loudest = std::max(loudest, energy);
        peak = std::max<double>(peak, std::abs(samples[i]));
    }
    const double loudness = std::sqrt(loudest / static_cast<double>(window));
    const double gain = std::min(std::pow(10, decibels / 20) / loudness, highestPeak / peak);
    for (float& sample : samples)
        sample *= static_cast<float>(gain);
}

void write(std::span<const float> samples, const QString& path, int type)
{
    SF_INFO format{.samplerate = sampleRate, .channels = 1, .format = type};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
        sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &format), sf_close);
    const auto count = static_cast<sf_count_t>(samples.size());
    if (!file || sf_write_float(file.get(), samples.data(), count) != count)
        throw std::runtime_error("can't write " + path.toStdString() + ": " + sf_strerror(file.get()));
}

} // namespace

std::vector<float> synthesise(const Score& score)
{
    const std::size_t length = samplesIn(score.length);
    std::vector<float> samples(length + (score.loops ? samplesIn(3) : 0));
    for (const Note& note : score.notes)
        play(note, samples);
    addEcho(samples, score.echo);
    if (score.loops)
        wrapAround(samples, length);
    else
        fadeOut(samples);
    setLevel(samples, score.level);
    return samples;
}

void writeMp3(std::span<const float> samples, const QString& path)
{
    write(samples, path, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
}

void writeWav(std::span<const float> samples, const QString& path)
{
    write(samples, path, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

} // namespace torvela::bake::sound
