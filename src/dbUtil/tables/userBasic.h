// The table of a grade's three user slots.
#pragma once

#include "dbUtil/table.h"

namespace torvela {

template <>
struct Schema<UserBasic> : SchemaOf<UserBasic> {
    static constexpr auto name = "userBasic";
    static constexpr std::array columns{
        column<&Row::id>("id", "INTEGER", primaryKey),
        column<&Row::userName>("userName", "TEXT"),
        column<&Row::userPrefix>("userPrefix", "INTEGER"),
        column<&Row::charaId>("charaId", "INTEGER"),
        column<&Row::charaName>("charaName", "TEXT"),
        column<&Row::titleId>("titleId", "INTEGER"),
        column<&Row::roomId>("roomId", "INTEGER"),
        column<&Row::dayCount>("dayCount", "INTEGER"),
        column<&Row::studyCount>("studyCount", "INTEGER"),
        column<&Row::getFood>("getFood", "INTEGER"),
        column<&Row::feedFood>("feedFood", "INTEGER"),
        column<&Row::lastFeedDate>("lastFeedDate", "TEXT"),
        column<&Row::hungryCount>("hungryCount", "INTEGER"),
        column<&Row::dayCountCount>("dayCountCount", "INTEGER"),
        column<&Row::charaLevel>("charaLevel", "INTEGER"),
    };

    static Row defaultRecord(int slot) { return {.id = slot}; }

    static void repair(Row& user)
    {
        // A child whose pet kind is unknown keeps their slot and their records.
        if (user.charaId < 0 || user.charaId > petCount)
            user.charaId = 1;
        if (user.userPrefix != Honorific::kun && user.userPrefix != Honorific::chan)
            user.userPrefix = Honorific::none;
        keepWithin(user.dayCount, 0, UserBasic::streakLength - 1);
        keepWithin(user.charaLevel, 0, OneWordMaster::absenceLevel - 1);
        for (int* count : {&user.titleId, &user.roomId, &user.studyCount, &user.getFood, &user.feedFood,
                           &user.hungryCount, &user.dayCountCount})
            *count = std::max(*count, 0);
    }
};

} // namespace torvela
