// The system events that tell the app whether it is in front.
#pragma once

#include <QPointer>

#include <functional>
#include <set>
#include <vector>

namespace torvela {

enum class SystemEvent { open, suspend, resume, exit };

class LifeCycle {
public:
    /// Why the app is not in front. It is suspended from the first reason until the last has gone.
    enum class Absence { background, moviePlayer };

    void listen(QObject& owner, SystemEvent event, std::function<void()> listener);

    void setAbsent(Absence reason, bool absent);
    bool isSuspended() const { return !m_absences.empty(); }

    void open() { send(SystemEvent::open); }
    void exit() { send(SystemEvent::exit); }

private:
    struct Listener {
        QPointer<QObject> owner;
        SystemEvent event;
        std::function<void()> call;
    };

    void send(SystemEvent event);

    std::vector<Listener> m_listeners;
    std::set<Absence> m_absences;
};

} // namespace torvela
