// Times and durations as the screens write them.
#pragma once

#include "dbUtil/userRecords.h"

#include <QString>

namespace torvela {

/// "12分05秒"; the fraction of a second is dropped.
QString durationText(int milliseconds);

/// "目標：10分00秒".
QString targetTimeText(const TestMaster& lesson);

/// "7時30分", whether the reminder is on or off.
QString reminderTimeText(const UserLocalNotification& reminder);

/// "アラーム7:30", or that there is none.
QString reminderSummary(const UserLocalNotification& reminder);

/// "05".
QString twoDigits(int number);

} // namespace torvela
