#include "start/recordKeeper.h"

namespace torvela {

Alert unsavedRecordsAlert(WriteFault fault)
{
    // Broken where a reader pauses: the box is too narrow for a sentence a line.
    if (fault == WriteFault::noRoom)
        return {"保存エラー", "空き容量が足りないため、\n記録を保存できませんでした。\n"
                              "空き容量をふやしてから、\nもう一度お試しください。"};
    return {"保存エラー",
            "記録を保存できませんでした。\nアプリをいったん終了してから、\nもう一度お試しください。"};
}

RecordKeeper::RecordKeeper(App& app) : QObject(&app), m_app(app)
{
    LifeCycle& lifeCycle = app.engine.lifeCycle;
    lifeCycle.listen(*this, SystemEvent::open, [this] { m_toldThisVisit = false; });
    lifeCycle.listen(*this, SystemEvent::resume, [this] { m_toldThisVisit = false; });
    // A phone may end a suspended app without a word.
    lifeCycle.listen(*this, SystemEvent::suspend, [this] { m_app.db.writeKept(); });
    lifeCycle.listen(*this, SystemEvent::exit, [this] { m_app.db.writeKept(); });
    app.db.onWriteFault([this](WriteFault fault) { tell(fault); });
}

void RecordKeeper::tell(WriteFault fault)
{
    // Out of sight nobody would read it; the next visit's first refusal tells instead.
    if (m_toldThisVisit || m_app.engine.lifeCycle.isSuspended())
        return;
    m_toldThisVisit = true;
    m_app.engine.dialogs.showAlert(*this, unsavedRecordsAlert(fault), [](std::optional<int>) {});
}

} // namespace torvela
