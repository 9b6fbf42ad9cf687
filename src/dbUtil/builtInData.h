// The built-in master data, in the order of their rows. The build generates the definitions from content/.
#pragma once

#include "dbUtil/masterRecords.h"

#include <vector>

namespace torvela::builtIn {

/// Where a lesson's title parts into phrases, as its grade's content marks them. Each place is where a
/// line may begin, counted in UTF-16 units of the title.
struct TitlePhrases {
    QString title;
    std::vector<int> places;     ///< between phrases
    std::vector<int> weakPlaces; ///< between a word and its particle, inside a phrase that may outgrow a line
};

std::vector<CharaMaster> pets();
std::vector<KyokaMaster> subjects();
std::vector<OneWordMaster> words();
std::vector<RewardMaster> prizeNames();

// `gakunenn` is 1 to 6.
std::vector<TestMaster> lessons(int gakunenn);
std::vector<DrillMaster> drills(int gakunenn);
std::vector<RewardConMaster> prizeConditions(int gakunenn);
std::vector<MovieMaster> movies(int gakunenn);

/// The titles of every grade, in the order of the grades and their rows.
std::vector<TitlePhrases> titlePhrases();
/// The places of a built-in title; none for a title that the content does not mark, such as one that a
/// server's master data brings.
const TitlePhrases* phrasesOf(const QString& title);

} // namespace torvela::builtIn
