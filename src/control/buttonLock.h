// The one mutual exclusion of the app: a press acts only while the lock is open.
#pragma once

#include "engine/clock.h"

namespace torvela {

/// The flag can be opened at any moment, as scheduling the reminders does. So whatever a press or a scene
/// change has set going also *holds* the lock, and no press is taken until that flow itself lets go.
class ButtonLock {
public:
    bool getBtnIsActive() const { return m_open; }
    void changeBtnIsActive(bool open) { m_open = open; }

    bool acceptsPress() const { return m_open && !m_held; }
    /// Takes a press, if one is accepted, and holds the lock for it.
    bool take();
    void hold();
    void release();

    /// A release for the end of a sound. It lapses if the lock has been taken again by then.
    Action releaseLater();

private:
    bool m_open = false;
    bool m_held = true;
    quint64 m_holds = 0;
};

} // namespace torvela
