#include "content/wording.h"

namespace torvela::content {

QString readable(const Row& row, int cell, int longest, int grade, const KanjiDictionary& kanji)
{
    const QString& text = row.text(cell);
    if (text.size() > longest)
        row.refuse(text + QString(" is longer than %1 characters").arg(longest));
    if (grade == kanaOnly && !kanji.beyondGrade(text, grade).isEmpty())
        row.refuse(text + " must be written in kana, since every grade sees it");
    kanji.expectGrade(row, text, grade);
    return text;
}

} // namespace torvela::content
