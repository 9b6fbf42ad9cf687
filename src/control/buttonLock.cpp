#include "control/buttonLock.h"

namespace torvela {

bool ButtonLock::take()
{
    if (!acceptsPress())
        return false;
    hold();
    return true;
}

void ButtonLock::hold()
{
    m_open = false;
    m_held = true;
    ++m_holds;
}

void ButtonLock::release()
{
    m_open = true;
    m_held = false;
}

Action ButtonLock::releaseLater()
{
    return [this, holds = m_holds] {
        if (holds == m_holds)
            release();
    };
}

} // namespace torvela
