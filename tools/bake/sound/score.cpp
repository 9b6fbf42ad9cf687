/*
 * Turns the text of a score into notes timed in seconds. Reader takes it line by line: settings
 * such as tempo and bar change its state for the lines that follow, and any line without a keyword
 * holds steps for the current voice. Each voice counts its beats from 0 again, which is how
 * several come to sound together. Phrases are replaced by their steps before a step is read.
 */
#include "bake/sound/score.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace torvela::bake::sound {
namespace {

class Reader {
public:
    Score read(const QString& text)
    {
        for (const QString& line : text.split('\n')) {
            // Blank lines and remarks count too, so that an error names the line as an editor
            // shows it. The checks after the loop name the last line.
            ++m_line;
            const QStringList words = line.simplified().split(' ', Qt::SkipEmptyParts);
            if (!words.isEmpty() && !words[0].startsWith('#'))
                readLine(words);
        }
        if (m_score.notes.empty() || m_score.length <= 0)
            fail("a score needs notes, and a \"length\" or a \"loop\"");
        // Relies on the check above, as max needs at least one note. Only starts are tested: a
        // note may ring on past the end.
        if (std::ranges::max(m_score.notes, {}, &Note::start).start >= m_score.length)
            fail("a note starts after the end of the sound");
        return m_score;
    }

private:
    [[noreturn]] void fail(const QString& reason) const
    {
        throw std::runtime_error(("line " + QString::number(m_line) + ": " + reason).toStdString());
    }

    double number(const QString& word) const
    {
        bool ok = false;
        const double value = word.toDouble(&ok);
        if (!ok)
            fail("\"" + word + "\" is not a number");
        return value;
    }

    double positive(const QString& word) const
    {
        const double value = number(word);
        if (value <= 0)
            fail("\"" + word + "\" must be above 0");
        return value;
    }

    double pitch(const QString& name) const
    {
        static const QRegularExpression form("^([A-G])([#b]?)([1-8])$");
        const auto match = form.match(name);
        if (!match.hasMatch())
            fail("\"" + name + "\" is not a note");
        // The place in the string is the number of semitones above C: D is 2, F is 5, A is 9. A
        // sharp adds one and a flat takes one away.
        const auto semitone = QString("C D EF G A B").indexOf(match.captured(1)) +
                              match.captured(2).count('#') - match.captured(2).count('b');
        // Counted from A4 at 440 Hz, so C4 is 9 semitones lower, about 261.6 Hz.
        return 440 * std::exp2(match.captured(3).toInt() - 4 + static_cast<double>(semitone - 9) / 12);
    }

    void readLine(const QStringList& words)
    {
        const QString& key = words[0];
        // Empty when the line has one word; number() then refuses it.
        const QString value = words.value(1);
        if (key == "tempo") {
            // From beats a minute to seconds a beat: 120 gives 0.5.
            m_beat = 60 / positive(value);
        } else if (key == "bar") {
            m_bar = positive(value);
        } else if (key == "length") {
            m_score.length = positive(value) / 1000;
        } else if (key == "loop") {
            // Given in bars, and worked out at once, so "bar" and "tempo" must stand above it.
            // With 4 beats of 0.5 s, "loop 4" lasts 8 s.
            m_score.length = positive(value) * m_bar * m_beat;
            m_score.loops = true;
        } else if (key == "level") {
            m_score.level = number(value);
        } else if (key == "echo") {
            m_score.echo = number(value);
        } else if (key == "phrase") {
            // Stored already spelled out, so a phrase can use those defined above it, and can
            // never contain itself.
            m_phrases[value] = spelledOut(words.mid(2));
        } else if (key == "voice") {
            startVoice(value, positive(words.value(2, "1")));
        } else {
            for (const QString& word : spelledOut(words))
                readStep(word);
        }
    }

    void startVoice(const QString& instrument, double gain)
    {
        m_instrument = findInstrument(instrument);
        if (!m_instrument)
            fail("there is no instrument \"" + instrument + "\"");
        m_gain = gain;
        m_position = 0;
    }

    QStringList spelledOut(const QStringList& words) const
    {
        QStringList steps;
        for (const QString& word : words)
            steps += m_phrases.contains(word) ? m_phrases.at(word) : QStringList{word};
        return steps;
    }

    void readStep(const QString& word)
    {
        if (!m_instrument)
            fail("\"" + word + "\" stands before any voice");
        if (word == "|") {
            // The distance to the nearest bar line, on either side, counted from the voice's
            // start. The tolerance allows for the rounding of beats such as 0.333.
            if (std::abs(std::remainder(m_position, m_bar)) > 1e-6)
                fail("a bar is too long or too short");
            return;
        }
        // "C4+E4:2" is two notes over 2 beats, "C4>G4" a glide over one, and "-:3" a rest of 3.
        const QString chord = word.section(':', 0, 0);
        const double beats = word.contains(':') ? positive(word.section(':', 1)) : 1;
        if (chord != "-") {
            // Without a ">" both sections give the whole tone, so the pitch stays level.
            for (const QString& tone : chord.split('+'))
                m_score.notes.push_back({m_instrument, m_position * m_beat, beats * m_beat,
                                         pitch(tone.section('>', 0, 0)), pitch(tone.section('>', -1)),
                                         m_gain});
        }
        // Once for the whole chord, whose tones share one start.
        m_position += beats;
    }

    Score m_score;
    std::map<QString, QStringList> m_phrases;
    const Instrument* m_instrument = nullptr;
    double m_gain = 1;
    double m_beat = 0.1;   ///< seconds
    double m_bar = 4;      ///< beats
    double m_position = 0; ///< beats
    int m_line = 0;
};

} // namespace

Score Score::parse(const QString& text)
{
    return Reader().read(text);
}

} // namespace torvela::bake::sound
