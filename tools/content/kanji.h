// The kanji of primary school: the grade that teaches each, and its readings, from KANJIDIC2.
#pragma once

#include "content/table.h"

#include <map>

namespace torvela::content {

struct Kanji {
    int grade = 0;
    int strokes = 0;
    /// All in hiragana, on readings first. A dot stands before the okurigana: "い.きる".
    QStringList readings;
};

class KanjiDictionary {
public:
    /// Reads the system's dictionary, which takes about a tenth of a second: make one and pass it on.
    KanjiDictionary();

    /// Null for any character that is not a kanji of grades 1 to 6.
    const Kanji* find(QChar character) const;

    /// The kanji of `text` that have not been taught by the end of `grade`.
    QString beyondGrade(const QString& text, int grade) const;

    /// Refuses `row` unless `text` uses only kanji up to `grade`.
    void expectGrade(const Row& row, const QString& text, int grade) const;

private:
    std::map<QChar, Kanji> m_kanji;
};

} // namespace torvela::content
