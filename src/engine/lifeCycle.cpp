/*
 * Passes system events to listeners whose owners still live, and merges overlapping absences into
 * one suspend and one resume.
 */
#include "engine/lifeCycle.h"

namespace torvela {

void LifeCycle::listen(QObject& owner, SystemEvent event, std::function<void()> listener)
{
    // Entries of dead owners are dropped only here; until then send() skips them.
    std::erase_if(m_listeners, [](const Listener& old) { return !old.owner; });
    m_listeners.push_back({&owner, event, std::move(listener)});
}

void LifeCycle::setAbsent(Absence reason, bool absent)
{
    // Taken before the set changes: with background already in it, adding moviePlayer sends
    // nothing.
    const bool before = isSuspended();
    if (absent)
        m_absences.insert(reason);
    else
        m_absences.erase(reason);
    if (isSuspended() != before)
        send(before ? SystemEvent::resume : SystemEvent::suspend);
}

void LifeCycle::send(SystemEvent event)
{
    // A copy, since a listener may add others.
    for (const Listener& listener : std::vector(m_listeners))
        if (listener.owner && listener.event == event)
            listener.call();
}

} // namespace torvela
