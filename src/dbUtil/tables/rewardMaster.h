// The table of the prize names, for all pet kinds and grades.
#pragma once

#include "dbUtil/table.h"

namespace torvela {

template <>
struct Schema<RewardMaster> : SchemaOf<RewardMaster> {
    static constexpr auto name = "rewardMaster";
    static constexpr std::array columns{
        column<&Row::charaId>("charaId", "INTEGER", primaryKey),
        column<&Row::rewardId>("rewardId", "INTEGER", primaryKey),
        column<&Row::prizeId>("prizeId", "INTEGER"),
        column<&Row::no>("no", "INTEGER"),
        column<&Row::title>("title", "TEXT"),
        column<&Row::bookTitle>("bookTitle", "TEXT"),
        column<&Row::url>("url", "TEXT"),
    };
};

} // namespace torvela
