// What the adult is told when the records can't be written or read.
#pragma once

#include "dbUtil/keptEvents.h"
#include "engine/dialogs.h"

namespace torvela {

class Scene;

/// The disk refused the records: they are kept, and saved by the app itself once it can.
Alert unsavedRecordsAlert(WriteFault fault);
/// The records of a grade or a slot could not be read, so it was not entered.
Alert unreadRecordsAlert();

/// Shows `unreadRecordsAlert` over the scene, and opens its lock when it is closed.
void tellUnreadRecords(Scene& scene);

} // namespace torvela
