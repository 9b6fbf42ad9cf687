// The study reminders: a slot's setting, and the notifications that the settings come to.
#pragma once

#include "dbUtil/database.h"

#include <QDateTime>

#include <array>
#include <vector>

namespace torvela {

/// The minutes that a reminder can be set to. Its hours run from 1 to 24.
inline constexpr std::array reminderMinutes{0, 10, 15, 30, 45};

void switchReminder(Database& db, bool active);

/// Choosing a time also switches the reminder on.
void setReminderTime(Database& db, int hour, int minute);

struct Reminder {
    QDateTime utc;
    QString text;
    int badge = 0;
};

/// Lives as long as the app, because the name that opens the texts outlasts a logout.
class ReminderPlanner {
public:
    /// Nine reminders for each slot of the loaded grade that has a pet and its reminder on, in time order.
    std::vector<Reminder> plan(const Database& db, const QDateTime& now, bool debugMode);

private:
    QString m_prefix;
};

} // namespace torvela
