// Looks after the records that the disk refused: writes them when the app leaves the front or ends, and tells
// the adult, once a visit, that they could not be saved.
#pragma once

#include "control/app.h"

namespace torvela {

/// The alert for the disk's refusal.
Alert unsavedRecordsAlert(WriteFault fault);

class RecordKeeper : public QObject {
public:
    explicit RecordKeeper(App& app);

private:
    void tell(WriteFault fault);

    App& m_app;
    bool m_toldThisVisit = false; ///< a visit lasts from a launch or resume to the next suspend or exit
};

} // namespace torvela
