// The table of the update configuration, which has one row.
#pragma once

#include "dbUtil/table.h"

namespace torvela {

template <>
struct Schema<UpdateConfMaster> : SchemaOf<UpdateConfMaster> {
    static constexpr auto name = "updateConfMaster";
    static constexpr std::array columns{
        column<&Row::version>("version", "INTEGER"),       column<&Row::urlName>("urlName", "TEXT"),
        column<&Row::filePass>("filePass", "TEXT"),        column<&Row::loginId>("loginId", "TEXT"),
        column<&Row::loginPass>("loginPass", "TEXT"),      column<&Row::updateFlg>("updateFlg", "NUMERIC"),
        column<&Row::replaceFlg>("replaceFlg", "NUMERIC"), column<&Row::appVersion>("appVersion", "TEXT"),
    };
};

} // namespace torvela
