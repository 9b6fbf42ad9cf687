#include "content/wording.h"

#include "content/drills.h"
#include "content/masterData.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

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

/// Each drill of the grade, with the number of lessons answered at which it opens. `drills` may hold those
/// of other grades.
std::vector<std::pair<const Drill*, int>> drillOpenings(const Course& course,
                                                        const std::vector<Drill>& drills)
{
    std::vector<int> openings;
    for (const RewardConMaster& condition : course.prizeConditions) {
        if (condition.prizeId == PrizeKind::drill)
            openings.push_back(condition.ifValue3.toInt());
    }
    std::vector<std::pair<const Drill*, int>> opened;
    auto opening = openings.begin();
    for (const Drill& drill : drills) {
        if (drill.grade == course.grade && opening != openings.end())
            opened.emplace_back(&drill, *opening++);
    }
    return opened;
}

/// The texts of a drill that a child reads, each with the row that it stands in.
std::vector<std::pair<const Row*, QString>> textsOf(const Drill& drill)
{
    std::vector<std::pair<const Row*, QString>> texts{{&drill.heading, drill.title + drill.bookTitle}};
    for (const DrillQuestion& question : drill.questions)
        texts.emplace_back(&question.row,
                           question.wording + question.figure.join(' ') + question.choices.join(' '));
    return texts;
}

/// Keeps the earliest course position at which `character` is met: the course's lessons are read by subject.
void keepEarliest(std::map<QChar, int>& first, QChar character, int titleNo)
{
    int& earliest = first.try_emplace(character, titleNo).first->second;
    earliest = std::min(earliest, titleNo);
}

/// The kanji of the grade that the titles of its lessons on kanji write, each by the course position from
/// which the grade's drills may write it. One that such a title lists after "かん字" is brought in by the
/// first lesson that lists it, though an earlier title may have written it ("春の　ことば" before "きせつの
/// かん字　春・夏・秋・冬"); one that a title writes outside its list ("時の　かん字") by the first title
/// that writes it.
std::map<QChar, int> listedKanji(const Course& course, const KanjiDictionary& kanji)
{
    static const QRegularExpression list(QString(kanjiLessonMark) + "　(\\p{Han}(・\\p{Han})+)$");
    std::map<QChar, int> listed;
    std::map<QChar, int> written;
    std::set<QChar> onKanjiLessons;
    for (const TestMaster& lesson : course.lessons) {
        const QRegularExpressionMatch match = list.match(lesson.title);
        for (const QChar character : lesson.title) {
            const Kanji* known = kanji.find(character);
            if (!known || known->grade != course.grade)
                continue;
            keepEarliest(written, character, lesson.titleNo);
            if (match.hasMatch())
                onKanjiLessons.insert(character);
            if (match.captured(1).contains(character))
                keepEarliest(listed, character, lesson.titleNo);
        }
    }
    std::map<QChar, int> introduced;
    for (const QChar character : onKanjiLessons)
        introduced.emplace(character, listed.contains(character) ? listed[character] : written[character]);
    return introduced;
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
    for (const auto& [drill, answered] : drillOpenings(course, drills)) {
        expectKana(drill->heading, drill->title,
                   QString("grade %1 lists its drills from the first day").arg(course.grade), kanji);
        if (answered >= first)
            continue;
        const QString why = QString("the drill opens after %1 lessons and ").arg(answered) + before;
        for (const auto& [row, text] : textsOf(*drill))
            expectKana(*row, text, why, kanji);
    }

    for (const Row& row : movies.rows)
        expectKana(row, row.text(2),
                   QString("grade %1 lists its movies from the first day").arg(course.grade), kanji);
}

void expectKanjiAfterTheirLesson(const Course& course, const std::vector<Drill>& drills,
                                 const KanjiDictionary& kanji)
{
    const std::map<QChar, int> listed = listedKanji(course, kanji);
    for (const auto& [drill, answered] : drillOpenings(course, drills)) {
        for (const auto& [row, text] : textsOf(*drill)) {
            for (const QChar character : text) {
                const auto found = listed.find(character);
                if (found != listed.end() && found->second > answered)
                    row->refuse(
                        QString("%1 must be written in kana, since the drill opens after %2 lessons and "
                                "grade %3 meets it in lesson %4")
                            .arg(character)
                            .arg(answered)
                            .arg(course.grade)
                            .arg(found->second));
            }
        }
    }
}

void expectWideDigits(const Row& row, const QString& text)
{
    if (std::ranges::any_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; }))
        row.refuse(text + " must write its numbers in full-width digits, as the lesson titles do");
}

} // namespace torvela::content
