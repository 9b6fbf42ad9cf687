// The table of the progress markers, which a grade's three slots share.
#pragma once

#include "dbUtil/table.h"

namespace torvela {

template <>
struct Schema<UserIndex> : SchemaOf<UserIndex> {
    static constexpr auto name = "userIndex";
    static constexpr std::array columns{
        column<&Row::id>("id", "INTEGER", primaryKey), column<&Row::userId>("userId", "INTEGER"),
        column<&Row::testType>("testType", "INTEGER"), column<&Row::kyoka>("kyoka", "INTEGER"),
        column<&Row::level>("level", "INTEGER"),       column<&Row::no>("no", "INTEGER"),
    };
};

} // namespace torvela
