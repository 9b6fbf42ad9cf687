// Reads when each prize is earned.
#pragma once

#include "content/masterData.h"

namespace torvela::content {

struct Title {
    Row heading;
    RewardConMaster condition;
    /// One for each pet.
    QStringList names;
};

std::vector<Title> readTitles(const Table& table, const KanjiDictionary& kanji);

/// All prize conditions of a grade, its drills opening at `drillThresholds` lessons answered. Refuses one
/// that the course's lessons and drills could never meet.
std::vector<RewardConMaster> prizeConditions(const Table& thresholds, const std::vector<Title>& titles,
                                             const Course& course, const std::vector<int>& drillThresholds);

} // namespace torvela::content
