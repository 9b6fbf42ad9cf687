// The lesson records: one table a slot.
#pragma once

#include "dbUtil/table.h"

namespace torvela {

// Maps a lesson record to its columns and brings answers and times that are out of range back into
// it.
template <>
struct Schema<UserTest> : SchemaOf<UserTest> {
    static constexpr auto name = "userTest";
    static constexpr std::array columns{
        column<&Row::id>("id", "INTEGER", primaryKey),
        column<&Row::kyokaId>("kyokaId", "INTEGER"),
        column<&Row::no>("no", "INTEGER"),
        column<&Row::firstResult>("firstResult", "INTEGER"),
        column<&Row::result>("result", "INTEGER"),
        column<&Row::timeValue>("timeValue", "INTEGER"),
        column<&Row::movie>("movie", "NUMERIC"),
        column<&Row::dateValue>("dateValue", "TEXT"),
        column<&Row::howMany>("howMany", "INTEGER"),
    };

    static void repair(Row& record)
    {
        // An INTEGER column can hold a number outside the enum, such as 7. It becomes wrong rather
        // than none, so the lesson still counts as answered.
        for (Answer* answer : {&record.firstResult, &record.result})
            if (*answer != Answer::none && *answer != Answer::right)
                *answer = Answer::wrong;
        // A time of -500 becomes 0.
        record.timeValue = std::max(record.timeValue, 0);
    }
};

} // namespace torvela
