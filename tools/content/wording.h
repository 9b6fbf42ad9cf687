// What the texts that a child reads must keep to.
#pragma once

#include "content/kanji.h"

#include <vector>

namespace torvela::content {

struct Course;
struct Drill;

/// The grade of a text that every grade sees: it allows no kanji at all.
inline constexpr int kanaOnly = 0;

/// The text of a cell; refused when it is longer than `longest` or uses kanji beyond `grade`.
QString readable(const Row& row, int cell, int longest, int grade, const KanjiDictionary& kanji);

/// Grade 1 reads kana alone until the first lesson whose title says "かん字". Refuses a kanji in a lesson
/// before it, in a drill that opens before it, and in a drill's name or a topic movie, which the lists offer
/// from the first day. `lessons` and `movies` are the rows that `course` was read from; `drills` may hold
/// those of other grades.
void expectKanaBeforeKanji(const Course& course, const Table& lessons, const std::vector<Drill>& drills,
                           const Section& movies, const KanjiDictionary& kanji);

/// A lesson on kanji that lists them ("生きものの　かん字　牛・馬・鳥・魚") brings in the kanji of its grade
/// that it lists; one that its title writes outside the list ("時の　かん字　朝・昼・夜・週") is brought in
/// by the first title that writes it. Refuses such a kanji in a drill of the grade that opens before then.
/// `drills` may hold those of other grades.
void expectKanjiAfterTheirLesson(const Course& course, const std::vector<Drill>& drills,
                                 const KanjiDictionary& kanji);

/// Refuses a digit of ASCII in `text`: what the lists show writes its numbers in full-width digits.
void expectWideDigits(const Row& row, const QString& text);

} // namespace torvela::content
