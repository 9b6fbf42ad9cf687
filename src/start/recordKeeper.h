// Looks after the records that the disk refused: tries them again every few seconds and when the app leaves
// the front or ends, and tells the adult, once a visit and after the event, that they are not saved yet.
#pragma once

#include "control/app.h"
#include "control/recordAlerts.h"

namespace torvela {

class RecordKeeper : public QObject {
public:
    /// How often what is kept is tried again while the app is in front.
    static constexpr Clock::Ms retryMs = 5000;

    explicit RecordKeeper(App& app);

private:
    void refused(WriteFault fault);
    void tell(WriteFault fault);
    void retry();
    void showWaiting(bool waiting);

    App& m_app;
    bool m_toldThisVisit = false; ///< a visit lasts from a launch or resume to the next suspend or exit
    Clock::Handle m_telling;
    Clock::Handle m_retrying;
    bool m_indicatorWasOn = false;
};

} // namespace torvela
