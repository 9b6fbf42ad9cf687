// The drills: one table a grade.
#pragma once

#include "dbUtil/table.h"

namespace torvela {

template <>
struct Schema<DrillMaster> : SchemaOf<DrillMaster> {
    static constexpr auto name = "drillMaster";
    static constexpr std::array columns{
        column<&Row::rewardId>("rewardId", "INTEGER", primaryKey),
        column<&Row::kyokaId>("kyokaId", "INTEGER"),
        column<&Row::stage>("stage", "INTEGER"),
        column<&Row::detail>("detail", "BLOB"),
    };

    static void repair(Row& drill)
    {
        constexpr int mostSeconds = 3600;
        keepWithin(drill.kyokaId, 1, subjectCount);
        for (DrillQuestion& question : drill.detail) {
            keepWithin(question.targetTime, 1, mostSeconds);
            keepWithin(question.buttonNum, minButtons, maxButtons);
            keepWithin(question.right, 1, question.buttonNum);
        }
    }
};

} // namespace torvela
