// The earned prizes: one table a slot.
#pragma once

#include "dbUtil/table.h"

namespace torvela {

template <>
struct Schema<UserPrize> : SchemaOf<UserPrize> {
    static constexpr auto name = "userPrize";
    static constexpr std::array columns{
        column<&Row::rewardId>("rewardId", "INTEGER", primaryKey),
        column<&Row::prizeId>("prizeId", "INTEGER"),
        column<&Row::no>("no", "INTEGER"),
        column<&Row::ifText>("ifText", "TEXT"),
    };
};

} // namespace torvela
