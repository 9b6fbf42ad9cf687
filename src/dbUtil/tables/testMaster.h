// The lessons: one table a grade.
#pragma once

#include "dbUtil/table.h"

namespace torvela {

template <>
struct Schema<TestMaster> : SchemaOf<TestMaster> {
    static constexpr auto name = "testMaster";
    static constexpr std::array columns{
        column<&Row::id>("id", "INTEGER", primaryKey),
        column<&Row::kyokaId>("kyokaId", "INTEGER"),
        column<&Row::no>("no", "INTEGER"),
        column<&Row::titleNo>("titleNo", "INTEGER"),
        column<&Row::targetTime>("targetTime", "INTEGER"),
        column<&Row::title>("title", "TEXT"),
        column<&Row::subTitle>("subTitle", "TEXT"),
        column<&Row::movieUrl>("movieUrl", "TEXT"),
        column<&Row::buttonNum>("buttonNum", "INTEGER"),
        column<&Row::right>("right", "INTEGER"),
    };

    static void repair(Row& lesson)
    {
        constexpr int mostMinutes = 99;
        keepWithin(lesson.kyokaId, 1, subjectCount);
        keepWithin(lesson.targetTime, 0, mostMinutes);
        keepWithin(lesson.buttonNum, minButtons, maxButtons);
        keepWithin(lesson.right, 1, lesson.buttonNum);
    }
};

} // namespace torvela
