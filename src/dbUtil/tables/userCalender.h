// The study days: one table a slot.
#pragma once

#include "dbUtil/table.h"

namespace torvela {

template <>
struct Schema<UserCalender> : SchemaOf<UserCalender> {
    static constexpr auto name = "userCalender";
    static constexpr std::array columns{
        column<&Row::id>("id", "INTEGER", primaryKey),
        column<&Row::dateValue>("dateValue", "TEXT"),
    };
};

} // namespace torvela
