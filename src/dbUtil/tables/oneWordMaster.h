// The table of the pets' lines.
#pragma once

#include "dbUtil/table.h"

#include <limits>

namespace torvela {

template <>
struct Schema<OneWordMaster> : SchemaOf<OneWordMaster> {
    static constexpr auto name = "oneWordMaster";
    static constexpr std::array columns{
        column<&Row::id>("id", "INTEGER", primaryKey),
        column<&Row::charaId>("charaId", "INTEGER"),
        column<&Row::level>("level", "INTEGER"),
        column<&Row::word>("word", "TEXT"),
    };
    static constexpr std::size_t batchSize = std::numeric_limits<std::size_t>::max();
};

} // namespace torvela
