// The table of the pet kinds.
#pragma once

#include "dbUtil/table.h"

namespace torvela {

template <>
struct Schema<CharaMaster> : SchemaOf<CharaMaster> {
    static constexpr auto name = "charaMaster";
    static constexpr std::array columns{
        column<&Row::id>("id", "INTEGER", primaryKey),
        column<&Row::name>("name", "TEXT"),
    };
    static constexpr std::size_t batchSize = 1;
};

} // namespace torvela
