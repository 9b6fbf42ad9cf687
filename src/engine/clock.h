// The one source of time: dates, timers, the 30-a-second tick and the frames of whatever moves.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace torvela {

using Action = std::function<void()>;

/// Every callback is bound to an owner and never runs once that owner has gone.
class Clock {
    struct Task;

public:
    using Ms = qint64;
    static constexpr int ticksPerSecond = 30;

    /// Something the clock will do. Dropping the handle does not cancel it.
    class Handle {
    public:
        Handle() = default;
        void cancel();
        bool isPending() const;

    private:
        friend class Clock;
        explicit Handle(std::weak_ptr<Task> task) : m_task(std::move(task)) {}
        std::weak_ptr<Task> m_task;
    };

    /// With a start the clock is virtual and moves only by `advance`; without, it follows the machine's.
    explicit Clock(std::optional<QDateTime> virtualStart = std::nullopt);

    /// Milliseconds that the app has run. Time spent frozen does not count.
    Ms now() const;
    QDateTime localTime() const;
    QDate today() const { return localTime().date(); }

    Handle after(QObject& owner, Ms delay, Action action);
    Handle everyTick(QObject& owner, Action action);
    /// Calls `step` with the progress, 0 to 1, on every frame of `duration`, and then `done`.
    Handle animate(QObject& owner, Ms duration, std::function<void(double)> step, Action done = {},
                   Ms delay = 0);

    /// While frozen nothing comes due, as in a phone's background; the date goes on.
    void setFrozen(bool frozen);
    bool isFrozen() const { return m_frozen; }
    bool isVirtual() const { return m_virtualTime.has_value(); }

    /// Virtual clock: runs what comes due within `span`, calling `afterEach` after each callback.
    void advance(Ms span, const Action& afterEach = {});
    /// Virtual clock: sets the date and time, as a person might. Timers are not affected.
    void setLocalTime(const QDateTime& time) { m_virtualTime = time; }

private:
    /// Does the work and says when to come again, if at all.
    using Work = std::function<std::optional<Ms>()>;

    Handle schedule(QObject& owner, Ms due, Work work);
    void runFirst();
    void runDue();
    void setAlarm();

    std::multimap<Ms, std::shared_ptr<Task>> m_tasks;
    std::optional<QDateTime> m_virtualTime;
    Ms m_counted = 0;
    QElapsedTimer m_sinceCounted; ///< valid while the real clock runs
    bool m_frozen = false;
    QTimer m_alarm;
};

} // namespace torvela
