// The movie list: one table a grade.
#pragma once

#include "dbUtil/table.h"

namespace torvela {

template <>
struct Schema<MovieMaster> : SchemaOf<MovieMaster> {
    static constexpr auto name = "movieMaster";
    static constexpr std::array columns{
        column<&Row::id>("id", "INTEGER", primaryKey),
        column<&Row::no>("no", "INTEGER"),
        column<&Row::kyokaId>("kyokaId", "INTEGER"),
        column<&Row::title>("title", "TEXT"),
        column<&Row::url>("url", "TEXT"),
    };

    static void repair(Row& movie)
    {
        constexpr int lastIcon = 6;
        keepWithin(movie.kyokaId, 1, lastIcon);
    }
};

} // namespace torvela
