// The table of the subjects.
#pragma once

#include "dbUtil/table.h"

namespace torvela {

template <>
struct Schema<KyokaMaster> : SchemaOf<KyokaMaster> {
    static constexpr auto name = "kyokaMaster";
    static constexpr std::array columns{
        column<&Row::id>("id", "INTEGER", primaryKey),
        column<&Row::name>("name", "TEXT"),
    };
    static constexpr std::size_t batchSize = 1;
};

} // namespace torvela
