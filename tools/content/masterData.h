// Gathers the files of content/ into the rows of the master tables.
#pragma once

#include "content/kanji.h"
#include "dbUtil/builtInData.h"
#include "dbUtil/masterRecords.h"

#include <array>

namespace torvela::content {

/// The rows that belong to one grade.
struct Course {
    int grade = 0;
    std::vector<TestMaster> lessons;
    std::vector<DrillMaster> drills;
    std::vector<RewardConMaster> prizeConditions;
    std::vector<MovieMaster> movies;
    std::vector<builtIn::TitlePhrases> titlePhrases;
};

struct MasterData {
    std::vector<CharaMaster> pets;
    std::vector<KyokaMaster> subjects;
    std::vector<OneWordMaster> words;
    std::vector<RewardMaster> prizeNames;
    std::array<Course, gradeCount> courses;
};

/// Throws a `Refusal` at the first row that the app could not rely on.
MasterData readMasterData(const QString& folder, const KanjiDictionary& kanji);

} // namespace torvela::content
