/*
 * Turns the table of a pet into rows of words and prize names, and refuses it at the first row or
 * section that breaks a rule. Lines are checked one by one, gathered by level, and given their ids
 * as each level meets its quota. Prize names are taken section by section in the order of
 * petPrizes, whose ranges settle how many there are and which ids they get.
 */
#include "content/pets.h"

#include "content/plan.h"
#include "content/wording.h"

#include <algorithm>

namespace torvela::content {
namespace {

/// Leaves room for both placeholders, which are longer than most names.
constexpr int longestWord = 40;

// With orMore, the count is the least that will do; without it, the number of lines must match
// exactly.
struct Quota {
    int level;
    int count;
    bool orMore = false;
};

// appendWords goes through the levels in this order, so it also decides the order of the ids.
constexpr std::array<Quota, 7> quotas{{{1, 10},
                                       {2, 10},
                                       {3, 10},
                                       {4, 5, true},
                                       {5, 5, true},
                                       {OneWordMaster::absenceLevel, 3},
                                       {OneWordMaster::hungryLevel, 1}}};

OneWordMaster readWord(const Row& row, int charaId, const KanjiDictionary& kanji)
{
    row.expectCells(2);
    const int level = row.number(0, 1, OneWordMaster::hungryLevel);
    // The range alone would let 6 to 97 through: a level of 50 is a valid number and is refused
    // only here.
    if (std::ranges::count(quotas, level, &Quota::level) == 0)
        row.refuse("the level must be 1 to 5, 98 or 99");
    const QString word = readable(row, 1, longestWord, kanaOnly, kanji);
    if (level >= OneWordMaster::absenceLevel && (word.contains("userName") || word.contains("charaName")))
        row.refuse("levels 98 and 99 are shown as they stand, and cannot hold userName or charaName");
    return {.charaId = charaId, .level = level, .word = word};
}

} // namespace

void appendWords(std::vector<OneWordMaster>& words, const Table& pet, int charaId,
                 const KanjiDictionary& kanji)
{
    const Section& section = pet.section("words");
    std::map<int, std::vector<OneWordMaster>> byLevel;
    for (const Row& row : section.rows) {
        const OneWordMaster word = readWord(row, charaId, kanji);
        byLevel[word.level].push_back(word);
    }
    for (const auto& [level, count, orMore] : quotas) {
        // A level without lines gets an empty list from the map, and is then refused as "found 0".
        const auto found = std::ssize(byLevel[level]);
        if (found < count || (found > count && !orMore))
            section.heading.refuse(
                QString("expected %1 lines of level %2, found %3").arg(count).arg(level).arg(found));
        for (OneWordMaster& word : byLevel[level]) {
            // Ids run on without a gap: after 39 words from earlier pets, the next line gets 40.
            word.id = int(words.size()) + 1;
            words.push_back(word);
        }
    }
}

void appendPrizeNames(std::vector<RewardMaster>& names, const Table& pet, int charaId,
                      const KanjiDictionary& kanji)
{
    for (const auto& [section, prizes] : petPrizes) {
        // The number starts at 1 in each section, while the id comes from its range: the first
        // secret is number 1 with id 6.
        for (int no = 1; const Row& row : pet.section(section).expectRows(prizes.count))
            names.push_back(prizes.name(charaId, no++, readable(row, 0, longestPrizeName, kanaOnly, kanji)));
    }
}

} // namespace torvela::content
