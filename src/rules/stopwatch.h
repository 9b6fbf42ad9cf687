// The stopwatch of a timed study. It adds up the time between ticks, so a slow frame loses nothing.
#pragma once

#include <QString>

#include <optional>

namespace torvela {

class Stopwatch {
public:
    enum class Tick {
        sameSecond,
        newSecond, ///< `text` has changed
        capped,    ///< it would show 100 minutes, and has been set back to 99:59
    };

    /// Counts from `now` on: at the start and after every pause, so that the time between is left out.
    void runFrom(qint64 now) { m_lastTick = now; }

    Tick tick(qint64 now);

    int elapsedMs() const { return m_elapsedMs; }
    QString text() const;

private:
    std::optional<qint64> m_lastTick;
    int m_elapsedMs = 0;
    int m_shownSecond = 0;
};

} // namespace torvela
