#include "content/wording.h"

#include "content/drills.h"
#include "content/masterData.h"

#include <algorithm>

namespace torvela::content {
namespace {

constexpr auto kanjiLessonMark = "かん字";

void expectKana(const Row& row, const QString& text, const QString& why, const KanjiDictionary& kanji)
{
    if (const QString found = kanji.beyondGrade(text, kanaOnly); !found.isEmpty())
        row.refuse(found + " must be written in kana, since " + why);
}

/// The course position of the first lesson on kanji; one past the last lesson when there is none.
int firstKanjiLesson(const Course& course)
{
    int first = int(course.lessons.size()) + 1;
    for (const TestMaster& lesson : course.lessons) {
        if (lesson.title.contains(kanjiLessonMark))
            first = std::min(first, lesson.titleNo);
    }
    return first;
}

} // namespace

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

void expectKanaBeforeKanji(const Course& course, const Table& lessons, const std::vector<Drill>& drills,
                           const Section& movies, const KanjiDictionary& kanji)
{
    const int first = firstKanjiLesson(course);
    const QString before = QString("grade %1 meets kanji in lesson %2").arg(course.grade).arg(first);

    for (int titleNo = 1; const Row& row : lessons.rows()) {
        if (titleNo++ < first)
            expectKana(row, row.text(5), before, kanji);
    }

    // A drill opens once its number of lessons has been answered; the course takes them in order.
    std::vector<int> openings;
    for (const RewardConMaster& condition : course.prizeConditions) {
        if (condition.prizeId == PrizeKind::drill)
            openings.push_back(condition.ifValue3.toInt());
    }
    auto opening = openings.begin();
    for (const Drill& drill : drills) {
        if (drill.grade != course.grade || opening == openings.end())
            continue;
        const int answered = *opening++;
        expectKana(drill.heading, drill.title,
                   QString("grade %1 lists its drills from the first day").arg(course.grade), kanji);
        if (answered >= first)
            continue;
        const QString why = QString("the drill opens after %1 lessons and ").arg(answered) + before;
        expectKana(drill.heading, drill.title + drill.bookTitle, why, kanji);
        for (const DrillQuestion& question : drill.questions)
            expectKana(question.row,
                       question.wording + question.figure.join(' ') + question.choices.join(' '), why, kanji);
    }

    for (const Row& row : movies.rows)
        expectKana(row, row.text(2),
                   QString("grade %1 lists its movies from the first day").arg(course.grade), kanji);
}

} // namespace torvela::content
