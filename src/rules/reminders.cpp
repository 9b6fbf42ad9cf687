/*
 * Stores a slot's reminder setting and turns the settings into a list of notifications. plan takes
 * each slot's first moment from firstMoment, adds the fixed delays, then sorts, numbers and
 * prefixes the whole list. The prefix is kept between calls.
 */
#include "rules/reminders.h"

#include "rules/names.h"

#include <algorithm>

namespace torvela {
namespace {

constexpr int secondsPerMinute = 60;
constexpr int secondsPerHour = 3600;
constexpr int hoursPerDay = 24;
constexpr int secondsPerDay = hoursPerDay * secondsPerHour;

constexpr int dailyCount = 7;
constexpr std::array daysAfterFirst{0, 1, 2, 3, 4, 5, 6, 10, 30};
constexpr auto dailyText = "おべんきょうのじかんだよ!";
constexpr auto absenceText = "さいきん　おべんきょうしてる？ひさしぶりに　あいたいよ！";

QDateTime firstMoment(const UserLocalNotification& setting, const QDateTime& now)
{
    // Hour 24 is midnight at the end of the day: the division adds one day and the remainder
    // leaves hour 0, since QTime takes no hour 24.
    const QDate day = now.toLocalTime().date().addDays(setting.hourValue / hoursPerDay);
    const QTime time(setting.hourValue % hoursPerDay, setting.minValue);
    QDateTime moment(day, time);
    // If the clocks jump from 2:00 to 3:00, a 2:30 reminder comes two and a half hours after
    // midnight, at 3:30.
    if (!moment.isValid()) // the clocks skip this time today
        moment = day.startOfDay().addMSecs(time.msecsSinceStartOfDay());
    return now < moment ? moment.toUTC() : moment.toUTC().addSecs(secondsPerDay);
}

} // namespace

void switchReminder(Database& db, bool active)
{
    db.reminder().active = active;
    db.save(db.reminder());
}

void setReminderTime(Database& db, int hour, int minute)
{
    db.reminder().hourValue = hour;
    db.reminder().minValue = minute;
    // This call also saves the hour and minute set above.
    switchReminder(db, true);
}

std::vector<Reminder> ReminderPlanner::plan(const Database& db, const QDateTime& now, bool debugMode)
{
    std::vector<Reminder> reminders;
    for (int i = 0; i < slotCount; ++i) {
        const UserLocalNotification& setting = db.cDB.userLocalNotification[i];
        if (!setting.active || !db.cDB.userBasic[i].hasPet())
            continue;
        const QDateTime first = firstMoment(setting, now);
        for (int n = 0; n < std::ssize(daysAfterFirst); ++n) {
            const int delay = debugMode ? n * secondsPerMinute : daysAfterFirst[n] * secondsPerDay;
            reminders.push_back({first.addSecs(delay), n < dailyCount ? dailyText : absenceText});
        }
    }
    // With no user selected, the prefix of an earlier plan stays in use.
    if (!reminders.empty() && db.selection().userId)
        m_prefix = childName(db.user()) + "、";

    // Badges are numbered after sorting, so they rise in time order across the slots.
    std::ranges::stable_sort(reminders, std::less{}, &Reminder::utc);
    int badge = 0;
    for (Reminder& reminder : reminders) {
        reminder.text.prepend(m_prefix);
        reminder.badge = ++badge;
    }
    return reminders;
}

} // namespace torvela
