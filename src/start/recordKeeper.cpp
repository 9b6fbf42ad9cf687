#include "start/recordKeeper.h"

namespace torvela {

RecordKeeper::RecordKeeper(App& app) : QObject(&app), m_app(app)
{
    LifeCycle& lifeCycle = app.engine.lifeCycle;
    lifeCycle.listen(*this, SystemEvent::open, [this] { m_toldThisVisit = false; });
    lifeCycle.listen(*this, SystemEvent::resume, [this] {
        m_toldThisVisit = false;
        retry();
    });
    // A phone may end a suspended app without a word.
    lifeCycle.listen(*this, SystemEvent::suspend, [this] { m_app.db.writeKept(); });
    lifeCycle.listen(*this, SystemEvent::exit, [this] { m_app.db.writeKept(); });
    app.db.onWriteFault([this](WriteFault fault) { refused(fault); });
    app.db.onLockWait([this](bool waiting) { showWaiting(waiting); });
}

void RecordKeeper::refused(WriteFault fault)
{
    // The event is still under way: the alert and the next try come after it, as a scene change does.
    if (!m_retrying.isPending())
        m_retrying = m_app.engine.clock.after(*this, retryMs, [this] { retry(); });
    if (!m_telling.isPending())
        m_telling = m_app.engine.clock.after(*this, 0, [this, fault] { tell(fault); });
}

void RecordKeeper::tell(WriteFault fault)
{
    // Out of sight nobody would read it; the next visit's first refusal tells instead.
    if (m_toldThisVisit || m_app.engine.lifeCycle.isSuspended())
        return;
    m_toldThisVisit = true;
    m_app.engine.dialogs.showAlert(*this, unsavedRecordsAlert(fault), [](std::optional<int>) {});
}

void RecordKeeper::retry()
{
    m_retrying.cancel();
    if (!m_app.db.writeKept())
        m_retrying = m_app.engine.clock.after(*this, retryMs, [this] { retry(); });
}

void RecordKeeper::showWaiting(bool waiting)
{
    Dialogs& dialogs = m_app.engine.dialogs;
    if (waiting) {
        m_indicatorWasOn = dialogs.isActivityIndicatorOn();
        dialogs.setActivityIndicator(true);
        m_app.engine.stage.paintNow();
    } else if (!m_indicatorWasOn) {
        dialogs.setActivityIndicator(false);
    }
}

} // namespace torvela
