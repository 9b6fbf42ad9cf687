// The table of the three slots' reminder settings.
#pragma once

#include "dbUtil/table.h"

namespace torvela {

// Lays out a slot's reminder row and supplies the default that stands in for a missing one.
template <>
struct Schema<UserLocalNotification> : SchemaOf<UserLocalNotification> {
    static constexpr auto name = "userLocalNotification";
    static constexpr std::array columns{
        column<&Row::id>("id", "INTEGER", primaryKey),      column<&Row::userId>("userId", "INTEGER", fixed),
        column<&Row::soundId>("soundId", "INTEGER", fixed), column<&Row::hourValue>("hourValue", "INTEGER"),
        column<&Row::minValue>("minValue", "INTEGER"),      column<&Row::active>("active", "TEXT"),
    };

    // The slot number serves as both ids; the other fields keep their initializers, 12:00 and
    // inactive.
    static Row defaultRecord(int slot) { return {.id = slot, .userId = slot}; }

    static void repair(Row& reminder)
    {
        constexpr int midnight = 24;
        constexpr int lastMinute = 59;
        // Hours run from 1 to 24, so a stored 0 becomes 24, while 25 or -3 falls back to the
        // default 12.
        if (reminder.hourValue < 1 || reminder.hourValue > midnight)
            reminder.hourValue = reminder.hourValue == 0 ? midnight : Row{}.hourValue;
        keepWithin(reminder.minValue, 0, lastMinute);
    }
};

} // namespace torvela
