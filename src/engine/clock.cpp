/*
 * Runs actions when they fall due, from one queue ordered by time. `after`, `everyTick` and
 * `animate` all wrap their action in a `Work` that returns its next due time, or nothing when
 * finished, and `runFirst` queues it again accordingly. In real time a single-shot alarm set for
 * the first task drives the queue through `runDue`; on a virtual clock `advance` does so.
 * `m_counted` holds the time counted so far, and freezing stops it.
 */
#include "engine/clock.h"

#include <algorithm>

namespace torvela {
namespace {

constexpr int framesPerSecond = 60;

// All that repeats at one rate shares its beats, so that one repaint serves them all.
Clock::Ms nextBeat(Clock::Ms now, int perSecond)
{
    // The result is rounded up so that it always lies after `now`. At 60 a second, 0 gives 17 and
    // 17 gives 34; rounded down, the first beat would be 16, and 16 would give 16 again.
    const Clock::Ms beat = now * perSecond / 1000 + 1;
    return (beat * 1000 + perSecond - 1) / perSecond;
}

} // namespace

struct Clock::Task {
    QPointer<QObject> owner; ///< null once cancelled
    Work work;
};

void Clock::Handle::cancel()
{
    // The task stays queued without an owner until `schedule` or `runFirst` drops it.
    if (const auto task = m_task.lock())
        task->owner = nullptr;
}

bool Clock::Handle::isPending() const
{
    const auto task = m_task.lock();
    return task && task->owner;
}

Clock::Clock(std::optional<QDateTime> virtualStart) : m_virtualTime(std::move(virtualStart))
{
    if (m_virtualTime)
        return;
    m_sinceCounted.start();
    m_alarm.setSingleShot(true);
    m_alarm.setTimerType(Qt::PreciseTimer);
    m_alarm.callOnTimeout([this] { runDue(); });
}

Clock::Ms Clock::now() const
{
    return m_counted + (m_sinceCounted.isValid() ? m_sinceCounted.elapsed() : 0);
}

QDateTime Clock::localTime() const
{
    return m_virtualTime ? m_virtualTime->toLocalTime() : QDateTime::currentDateTime();
}

Clock::Handle Clock::after(QObject& owner, Ms delay, Action action)
{
    return schedule(owner, now() + delay, [action = std::move(action)] {
        action();
        return std::nullopt;
    });
}

Clock::Handle Clock::everyTick(QObject& owner, Action action)
{
    return schedule(owner, nextBeat(now(), ticksPerSecond), [this, action = std::move(action)] {
        // Taken before the action, so a beat that passes while it runs is made up at once.
        const Ms next = nextBeat(now(), ticksPerSecond);
        action();
        return next;
    });
}

Clock::Handle Clock::animate(QObject& owner, Ms duration, std::function<void(double)> step, Action done,
                             Ms delay)
{
    const Ms start = now() + delay;
    const Ms end = start + duration;
    auto frame = [this, start, end, step = std::move(step), done = std::move(done)]() -> std::optional<Ms> {
        if (const Ms time = now(); time < end) {
            step(double(time - start) / double(end - start));
            // Never past `end`, so the last step falls on time. With no duration this branch is
            // skipped, and with it a division by zero.
            return std::min(end, nextBeat(time, framesPerSecond));
        }
        step(1);
        if (done)
            done();
        return std::nullopt;
    };
    // A delayed one begins a beat later, so that whatever ends at its start has taken its last step.
    return schedule(owner, delay > 0 ? std::min(end, nextBeat(start, framesPerSecond)) : start,
                    std::move(frame));
}

void Clock::setFrozen(bool frozen)
{
    // The running time must be banked before the stopwatch is invalidated.
    m_counted = now();
    m_frozen = frozen;
    m_sinceCounted.invalidate();
    if (!frozen && !m_virtualTime)
        m_sinceCounted.start();
    setAlarm();
}

void Clock::advance(Ms span, const Action& afterEach)
{
    Ms left = span;
    const auto pass = [&](Ms time) {
        if (m_virtualTime)
            m_virtualTime = m_virtualTime->toUTC().addMSecs(time);
        m_counted += m_frozen ? 0 : time;
        left -= time;
    };
    // Goes from task to task, so each action sees its own due time: over 100 ms with tasks at 30
    // and 70, it passes 30, 40 and then 30. While frozen, only tasks already due run.
    while (!m_tasks.empty() && m_tasks.begin()->first - m_counted <= (m_frozen ? 0 : left)) {
        pass(m_tasks.begin()->first - m_counted);
        runFirst();
        if (afterEach)
            afterEach();
    }
    pass(left);
}

Clock::Handle Clock::schedule(QObject& owner, Ms due, Work work)
{
    std::erase_if(m_tasks, [](const auto& entry) { return !entry.second->owner; });
    const auto task = m_tasks.emplace(due, std::make_shared<Task>(Task{&owner, std::move(work)}));
    if (task == m_tasks.begin())
        setAlarm();
    return Handle(task->second);
}

void Clock::runFirst()
{
    // Taken out of the queue first, because the work may itself schedule tasks and so change the
    // map.
    const std::shared_ptr<Task> task = m_tasks.extract(m_tasks.begin()).mapped();
    if (!task->owner)
        return;
    // The work may have cancelled its task or destroyed the owner.
    if (const auto again = task->work(); again && task->owner)
        m_tasks.emplace(*again, task);
}

void Clock::runDue()
{
    // The time is read once, so tasks that keep requeueing themselves can't hold the loop.
    for (const Ms time = now(); !m_tasks.empty() && m_tasks.begin()->first <= time;)
        runFirst();
    setAlarm();
}

void Clock::setAlarm()
{
    if (m_virtualTime)
        return;
    if (m_tasks.empty() || m_frozen)
        m_alarm.stop();
    else
        m_alarm.start(int(std::max<Ms>(0, m_tasks.begin()->first - now())));
}

} // namespace torvela
