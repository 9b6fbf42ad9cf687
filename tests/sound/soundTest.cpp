/*
 * Checks the score parser on short texts, and the finished sound files by decoding them and
 * measuring length, peak and edges. The two halves share no state: the parser tests touch no
 * files, and the others read the baked folder through libsndfile without changing it.
 */
#include "bake/sound/score.h"

#include <QDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>

using namespace testing;
using namespace torvela::bake::sound;

namespace {

const QDir baked(TORVELA_ASSETS_DIR "/sound");

std::vector<float> decoded(const QString& name)
{
    // libsndfile wants the format field at zero before it opens a file for reading.
    SF_INFO format{};
    SNDFILE* file = sf_open(qPrintable(baked.filePath(name)), SFM_READ, &format);
    if (!file)
        throw std::runtime_error("can't read " + name.toStdString());
    // One float per frame, which fits a sound of one channel. The second resize cuts the buffer to
    // what was really decoded, so that size() can serve as the length.
    std::vector<float> samples(format.frames);
    samples.resize(sf_read_float(file, samples.data(), format.frames));
    sf_close(file);
    return samples;
}

/// The container and the encoding; 0 when it can't be read.
int typeOf(const QString& name)
{
    SF_INFO format{};
    if (SNDFILE* file = sf_open(qPrintable(baked.filePath(name)), SFM_READ, &format))
        sf_close(file);
    return format.format;
}

float peakOf(std::span<const float> samples)
{
    // Needs at least one sample. The deeper side wins: -0.6 and 0.4 give 0.6.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

MATCHER_P4(IsNote, start, length, pitch, endPitch, "")
{
    return std::abs(arg.start - start) < 1e-6 && std::abs(arg.length - length) < 1e-6 &&
           std::abs(arg.pitch - pitch) < 0.1 && std::abs(arg.endPitch - endPitch) < 0.1;
}

} // namespace

TEST(Score, PlacesTheNotesOfEachVoice)
{
    const Score score = Score::parse("# a comment\n tempo 120\n bar 3\n loop 2\n phrase up A4>A5:2 |\n"
                                     "voice flute\n - up F#4+Bb3\n voice bass\n C3:.5");
    // At tempo 120 a beat lasts 0.5 s, so two bars of three beats make 3 s. The rest moves the
    // phrase to 0.5, its two beats end at 1.5, and there the chord gives two notes with one start.
    // The bass voice begins again at 0.
    EXPECT_DOUBLE_EQ(score.length, 3);
    EXPECT_THAT(score.notes, ElementsAre(IsNote(0.5, 1, 440, 880), IsNote(1.5, 0.5, 370, 370),
                                         IsNote(1.5, 0.5, 233.1, 233.1), IsNote(0, 0.25, 130.8, 130.8)));
}

TEST(Score, SaysWhatIsWrong)
{
    const std::pair<const char*, const char*> cases[] = {
        {"length 900\nvoice bell\nC4 H4", "line 3: \"H4\" is not a note"},
        {"length 900\nvoice bell\nC4:3 |", "line 3: a bar"},
        {"length 900\nvoice bell\nC4:0", "above 0"},
        {"length 900\nvoice kazoo", "line 2: there is no instrument"},
        {"length 900\nC4", "before any voice"},
        {"length 100\nvoice bell\nC4:2 D4", "after the end"},
        {"voice bell\nC4", "\"length\""},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Score::parse(fault.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
}

TEST(BakedSounds, ThoseThatAPressWaitsForAreShort)
{
    const std::pair<std::size_t, QStringList> limits[] = {
        {120, {"se_btn_push_1", "se_btn_push_2", "se_colorChoice", "se_line_touch", "se_dot_touch"}},
        {400, {"se_popUp_1", "se_popUp_4"}},
        {800, {"se_right", "incorrect2", "stupid3"}},
    };
    // Multiplying before dividing matters with integers: 120 / 1000 alone would be 0.
    for (const auto& [milliseconds, names] : limits)
        for (const QString& name : names)
            EXPECT_LE(decoded(name + ".mp3").size(), milliseconds * sampleRate / 1000) << qPrintable(name);
}

TEST(BakedSounds, AreAudibleAndNeverClip)
{
    const QStringList names = baked.entryList({"*.mp3"});
    // Without this, a wrong folder would pass, as the loop would check nothing.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names)
        EXPECT_THAT(peakOf(decoded(name)), AllOf(Gt(0.15), Lt(0.7))) << qPrintable(name);
}

TEST(BakedSounds, TheHomeMusicLoopsWithoutAGapOrAClick)
{
    const std::vector<float> music = decoded("kouma.mp3");
    ASSERT_GE(music.size(), 20U * sampleRate);
    // 5 ms. Silence at either edge would be heard as a gap, and a jump from the last sample to the
    // first as a click.
    constexpr int moment = sampleRate / 200;
    EXPECT_GT(peakOf(std::span(music).first(moment)), 0.005);
    EXPECT_GT(peakOf(std::span(music).last(moment)), 0.005);
    EXPECT_NEAR(music.back(), music.front(), 0.005);
}

TEST(BakedSounds, TheReminderHasACopyThatANotificationServerPlays)
{
    EXPECT_EQ(typeOf("13.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const std::vector<float> copy = decoded("13.wav");
    // The samples themselves aren't compared, only their number; the peak then rules out a silent
    // copy.
    EXPECT_EQ(copy.size(), decoded("13.mp3").size());
    EXPECT_GT(peakOf(copy), 0.15);
}
