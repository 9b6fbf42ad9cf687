/*
 * Reads one cell into a curve over frames and gives its value or word at a given frame. The
 * constructor sorts the items into words, keys and waves; close() then adds a key at frame 0 if
 * there is none, and a way home, so that number() has keys to work between. Waves are added on top
 * of the keyed value.
 */
#include "bake/pets/track.h"

#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace torvela::bake {
namespace {

// The ease belongs to the key being approached. 'b' shoots past its goal and comes back: at t =
// 0.75, left is 0.25 and the result about 1.07. 's' stays at 0, so the old value holds until the
// next key's own frame.
double eased(QChar ease, double t)
{
    const double left = 1 - t;
    switch (ease.unicode()) {
    case 'i': return t * t;
    case 'o': return 1 - left * left;
    case 'l': return t;
    case 'b': return 1 - left * left * (2.9 * left - 1.9);
    case 's': return 0;
    default: return smooth(t);
    }
}

} // namespace

double smooth(double t)
{
    return (1 - std::cos(std::numbers::pi * std::clamp(t, 0.0, 1.0))) / 2;
}

Track::Track(const content::Row& row, const QString& cell, int length, int settled)
{
    // In the order of Channel, since the index found here is cast to it.
    static const QStringList channels{"x",    "y",     "out",  "turn", "size", "wide",
                                      "tall", "alpha", "show", "over", "under"};
    // A time needs its colon unless a wave follows: "20o" is a key at frame 0, "10:20o" one at
    // frame 10, and "10~3/12" a wave from frame 10.
    static const QRegularExpression timePattern(R"(^(?:(\d+)(?:-(\d+))?(?::|(?=[~^])))?(.+)$)");
    static const QRegularExpression keyPattern(R"(^(-?\d*\.?\d+)([iolbs]?)$)");
    static const QRegularExpression wavePattern(R"(^([~^])(-?\d*\.?\d+)/([1-9]\d*)(?:\+(\d+))?$)");

    QStringList items = cell.split(' ', Qt::SkipEmptyParts);
    if (items.size() < 2 || !channels.contains(items.first()))
        row.refuse("expected one of " + channels.join(' ') + " and its keys, found \"" + cell + '"');
    m_channel = static_cast<Channel>(channels.indexOf(items.takeFirst()));

    for (const QString& item : items) {
        const auto time = timePattern.match(item);
        const int from = time.captured(1).toInt();
        const auto to = time.hasCaptured(2) ? std::optional(time.captured(2).toInt()) : std::nullopt;
        if (to.value_or(from) > length || to.value_or(from + 1) <= from)
            row.refuse(item + " does not lie within the motion");

        if (holdsWords()) {
            m_words.push_back({from, to, time.captured(3)});
        } else if (const auto key = keyPattern.match(time.captured(3)); key.hasMatch()) {
            if (!m_keys.empty() && m_keys.back().frame >= from)
                row.refuse(item + " is not later than the key before it");
            // A hold becomes two equal keys, and its end counts for the order: after "30-40:-5"
            // the next key must lie past 40.
            m_keys.push_back({from, key.captured(1).toDouble(), (key.captured(2) + ' ').front()});
            if (to)
                m_keys.push_back({*to, m_keys.back().value, 's'});
        } else if (const auto wave = wavePattern.match(time.captured(3)); wave.hasMatch() && settled > from) {
            // The period is stretched until a whole number of them fits, so that the wave ends where it
            // began.
            const double span = to.value_or(settled) - from;
            // A wave of 12 frames fits 3.33 times into a span of 40, so it makes 3 turns of 13.33
            // frames each.
            const double period = span / std::max(1.0, std::round(span / wave.captured(3).toInt()));
            m_waves.push_back({from, to.value_or(length), wave.captured(2).toDouble(), period,
                               wave.captured(4).toDouble(), wave.captured(1) == "^"});
        } else {
            row.refuse("can't read the key " + item);
        }
    }
    close(length, settled);
}

void Track::close(int length, int settled)
{
    if (m_keys.empty() || m_keys.front().frame > 0)
        m_keys.insert(m_keys.begin(), {0, multiplies() ? 1.0 : 0.0, ' '});
    const Key last = m_keys.back();
    // An angle goes home by the shorter way: from 350, with a first value of 0, it runs on to 360
    // rather than 350 degrees back.
    double home = m_keys.front().value;
    if (m_channel == Channel::turn)
        home = last.value - std::remainder(last.value - home, 360);
    if (last.frame < length)
        m_keys.push_back({last.frame < settled ? settled : length, home, ' '});
}

double Track::number(double frame) const
{
    double value = m_keys.back().value;
    // Expects a frame of 0 or later: the first key stands at 0, so there is one before `next`.
    // After the last key, its value holds.
    const auto next = std::ranges::upper_bound(m_keys, frame, {}, &Key::frame);
    if (next != m_keys.end()) {
        const Key& last = *std::prev(next);
        value = std::lerp(last.value, next->value,
                          eased(next->ease, (frame - last.frame) / (next->frame - last.frame)));
    }
    for (const Wave& wave : m_waves) {
        if (frame < wave.from || frame >= wave.to)
            continue;
        const double cycles = (frame - wave.from - wave.delay) / wave.period;
        const double t = cycles - std::floor(cycles);
        value += wave.height * (wave.hops ? 4 * t * (1 - t) : std::sin(2 * std::numbers::pi * t));
    }
    return value;
}

QString Track::word(double frame) const
{
    QString lasting;
    // A word with an end wins while it runs. Of the lasting words that have begun, the one written
    // last counts.
    for (const Word& word : m_words) {
        if (frame < word.from)
            continue;
        if (!word.to)
            lasting = word.text;
        else if (frame < *word.to)
            return word.text;
    }
    return lasting;
}

QStringList Track::words() const
{
    QStringList texts;
    for (const Word& word : m_words)
        texts << word.text;
    return texts;
}

} // namespace torvela::bake
