// What the texts that a child reads must keep to.
#pragma once

#include "content/kanji.h"

namespace torvela::content {

/// The grade of a text that every grade sees: it allows no kanji at all.
inline constexpr int kanaOnly = 0;

/// The text of a cell; refused when it is longer than `longest` or uses kanji beyond `grade`.
QString readable(const Row& row, int cell, int longest, int grade, const KanjiDictionary& kanji);

} // namespace torvela::content
