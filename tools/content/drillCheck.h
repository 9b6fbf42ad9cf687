// Checks the drills by something other than their author's word: keys by computing them or by the kanji
// dictionary, and every text against its grade's kanji.
#pragma once

#include "content/drills.h"
#include "content/kanji.h"

namespace torvela::content {

enum class Proof {
    computed,   ///< The key, and no other choice, fits the arithmetic.
    dictionary, ///< The key, and no other choice, fits the dictionary.
    plausible,  ///< The key fits the dictionary, but so does another choice: only the sentence decides.
    none,
};

/// Refuses a question whose key its check contradicts.
Proof checkKey(const DrillQuestion& question, const KanjiDictionary& kanji);

/// Refuses, by its `pick` row, three or more choices of words in which the right one alone has, or alone
/// lacks, hiragana, katakana or kanji: a child who cannot read the question would still find it. Choices with
/// digits tell themselves apart by their numbers, and are let be.
void expectKeyHiddenByScript(const DrillQuestion& question);

/// Refuses a wrong key, a key that its script gives away, a kanji that the grade has not met, and a question
/// that is asked twice.
void checkDrills(const std::vector<Drill>& drills, const KanjiDictionary& kanji);

} // namespace torvela::content
