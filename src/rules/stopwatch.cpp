/*
 * Adds the time between ticks to a 32-bit count of milliseconds, and changes the shown text when a
 * whole second has passed.
 */
#include "rules/stopwatch.h"

#include "rules/timeTexts.h"

namespace torvela {
namespace {

constexpr int second = 1000;
constexpr int cap = 100 * 60 * second;

} // namespace

Stopwatch::Tick Stopwatch::tick(qint64 now)
{
    // A tick without an earlier one adds 0. The sum is 64 bits wide, so a long gap reaches the cap
    // check without overflowing.
    const qint64 elapsed = m_elapsedMs + now - m_lastTick.value_or(now);
    m_lastTick = now;
    if (elapsed >= cap) {
        m_elapsedMs = cap - second;
        return Tick::capped;
    }
    m_elapsedMs = static_cast<int>(elapsed);
    if (m_elapsedMs / second <= m_shownSecond)
        return Tick::sameSecond;
    m_shownSecond = m_elapsedMs / second;
    return Tick::newSecond;
}

QString Stopwatch::text() const
{
    return m_shownSecond == 0 ? " 0分00秒" : durationText(m_shownSecond * second);
}

} // namespace torvela
