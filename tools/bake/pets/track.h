// How one property of a part changes over time: the cell "turn 10:20o 30-40:-5 ~3/12" of a motion's row.
#pragma once

#include "content/table.h"

namespace torvela::bake {

enum class Channel { x, y, out, turn, size, wide, tall, alpha, show, over, under };

class Track {
public:
    /// Keys may lie up to the frame `length`. The value is back at its first by the frame `settled`.
    Track(const content::Row& row, const QString& cell, int length, int settled);

    Channel channel() const { return m_channel; }
    bool holdsWords() const { return m_channel >= Channel::show; }
    bool multiplies() const { return m_channel >= Channel::size && !holdsWords(); }

    double number(double frame) const;
    /// Empty while the track says nothing.
    QString word(double frame) const;
    QStringList words() const;

private:
    struct Key {
        int frame;
        double value;
        QChar ease;
    };
    struct Word {
        int from;
        std::optional<int> to;
        QString text;
    };
    struct Wave {
        int from;
        int to;
        double height;
        double period;
        double delay;
        bool hops;
    };

    void close(int length, int settled);

    Channel m_channel;
    std::vector<Key> m_keys;
    std::vector<Word> m_words;
    std::vector<Wave> m_waves;
};

/// From 0 to 1, slow at both ends.
double smooth(double t);

} // namespace torvela::bake
