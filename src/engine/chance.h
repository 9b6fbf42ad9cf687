// The one source of chance, for play and never for secrets. Its seed comes from the clock, so a run on a
// virtual clock can be repeated.
#pragma once

#include "engine/clock.h"

#include <random>

namespace torvela {

class Chance {
public:
    explicit Chance(const Clock& clock) : m_clock(clock) { seedFromClock(); }

    void seedFromClock()
    {
        m_generator.seed(std::mt19937::result_type(m_clock.localTime().toSecsSinceEpoch()));
    }

    /// A whole number from `least` to `most`, each as likely.
    int draw(int least, int most) { return std::uniform_int_distribution(least, most)(m_generator); }

private:
    const Clock& m_clock;
    std::mt19937 m_generator;
};

} // namespace torvela
