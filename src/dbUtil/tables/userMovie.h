// The played entries of the movie list: one table a slot.
#pragma once

#include "dbUtil/table.h"

namespace torvela {

template <>
struct Schema<UserMovie> : SchemaOf<UserMovie> {
    static constexpr auto name = "userMovie";
    static constexpr std::array columns{
        column<&Row::movieId>("movieId", "INTEGER", address),
        column<&Row::dateValue>("dateValue", "TEXT"),
        column<&Row::howMany>("howMany", "INTEGER"),
    };
};

} // namespace torvela
