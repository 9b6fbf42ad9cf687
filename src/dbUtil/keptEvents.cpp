#include "dbUtil/keptEvents.h"

namespace torvela {

int KeptEvents::writeInOrder(const Writer& write, int& written)
{
    written = 0;
    while (!m_events.empty()) {
        if (const int result = write(m_events.front()); result != 0)
            return m_lastFailure = result;
        m_events.pop_front();
        ++written;
    }
    return 0;
}

int KeptEvents::clear()
{
    const int count = size();
    m_events.clear();
    return count;
}

} // namespace torvela
