// The table of the app-wide record, which has one row.
#pragma once

#include "dbUtil/table.h"

namespace torvela {

template <>
struct Schema<AllUserBackUp> : SchemaOf<AllUserBackUp> {
    static constexpr auto name = "allUserBackUp";
    static constexpr std::array columns{
        column<&Row::id>("id", "INTEGER", soleKey),
        column<&Row::appName>("appName", "TEXT"),
        column<&Row::restoreCode>("restoreCode", "TEXT"),
        column<&Row::backUpFlg>("backUpFlg", "TEXT"),
        column<&Row::makeBackUpDate>("makeBackUpDate", "TEXT"),
        column<&Row::inputRestoreCode>("inputRestoreCode", "TEXT"),
        column<&Row::restoreFlg>("restoreFlg", "TEXT"),
        column<&Row::doRestoreDate>("doRestoreDate", "TEXT"),
        column<&Row::selectedGakunenn>("selectedGakunenn", "INTEGER"),
        column<&Row::startUpFlg>("startUpFlg", "TEXT"),
        column<&Row::activeUser>("activeUser", "INTEGER"),
    };

    /// As stored, since no record can hold the "nil" of `startUpFlg`.
    static SqlRow defaultRow() { return {1, "newTorvela", "", "false", "", "", "false", "", 0, "nil", 0}; }

    static void repair(Row& record)
    {
        if (record.selectedGakunenn < 0 || record.selectedGakunenn > gradeCount)
            record.selectedGakunenn = 0;
    }
};

} // namespace torvela
