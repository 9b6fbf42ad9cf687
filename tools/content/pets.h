// Reads a pet's file: what it says, and its names for its rooms, secrets and skills.
#pragma once

#include "content/kanji.h"
#include "dbUtil/masterRecords.h"

namespace torvela::content {

/// The lines go in by level, and are numbered on from those already there.
void appendWords(std::vector<OneWordMaster>& words, const Table& pet, int charaId,
                 const KanjiDictionary& kanji);

void appendPrizeNames(std::vector<RewardMaster>& names, const Table& pet, int charaId,
                      const KanjiDictionary& kanji);

} // namespace torvela::content
