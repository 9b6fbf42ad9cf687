// The finished drills: one table a slot.
#pragma once

#include "dbUtil/table.h"

namespace torvela {

// Ties each field of a drill's row to its column by name and SQL type, with the marks of a whole
// run in one BLOB.
template <>
struct Schema<UserDrill> : SchemaOf<UserDrill> {
    static constexpr auto name = "userDrill";
    static constexpr std::array columns{
        column<&Row::id>("id", "INTEGER", address),  column<&Row::rewardId>("rewardId", "INTEGER"),
        column<&Row::howMany>("howMany", "INTEGER"), column<&Row::dateValue>("dateValue", "TEXT"),
        column<&Row::result>("result", "BLOB"),
    };
};

} // namespace torvela
