// The prize conditions: one table a grade.
#pragma once

#include "dbUtil/table.h"

namespace torvela {

template <>
struct Schema<RewardConMaster> : SchemaOf<RewardConMaster> {
    static constexpr auto name = "rewardConMaster";
    static constexpr std::array columns{
        column<&Row::id>("id", "INTEGER", primaryKey),
        column<&Row::prizeId>("prizeId", "INTEGER"),
        column<&Row::no>("no", "INTEGER"),
        column<&Row::whenValue>("whenValue", "INTEGER"),
        column<&Row::ifValue1>("ifValue1", "INTEGER"),
        column<&Row::ifValue2>("ifValue2", "INTEGER"),
        column<&Row::ifValue3>("ifValue3", "TEXT"),
        column<&Row::ifText>("ifText", "TEXT"),
        column<&Row::hidden>("hidden", "TEXT"),
    };
};

} // namespace torvela
