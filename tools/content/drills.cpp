/*
 * Turns the tables of drill files into `Drill` records, refusing rows that break the format.
 * `readDrills` goes through the grades, `parseDrills` makes one drill of each named section, and
 * `readQuestions` starts a question at each `ask` row and hands the rows after it to `readDetail`.
 * Only the form is checked here, not whether a key is right, but later code can rely on each
 * question having choices and one marked as right.
 */
#include "content/drills.h"

namespace torvela::content {
namespace {

// The refusal in `readQuestions` spells this number out as "ten", so the two must change together.
constexpr int questionsInDrill = 10;
constexpr int longestTitle = 14;

void readChoices(const Row& row, DrillQuestion& question)
{
    row.expectCells(3, 5);
    // Cell 0 holds the word "pick", so the index of a cell is also the number of its choice,
    // counted from 1.
    for (int i = 1; i < row.cells.size(); ++i) {
        QString choice = row.text(i);
        if (choice.startsWith('*')) {
            if (question.right != 0)
                row.refuse("more than one choice is marked with *");
            question.right = i;
            // The star goes before the test for repeats, so "*5" and "5" are found to be the same
            // choice.
            choice.remove(0, 1);
        }
        if (choice.isEmpty() || question.choices.contains(choice))
            row.refuse("choice " + QString::number(i) + " is empty or repeats another");
        question.choices << choice;
    }
    if (question.right == 0)
        row.refuse("no choice is marked with *");
}

// An empty field means that its row has not been read yet. A second row of the same kind therefore
// matches no branch and is refused like an unknown one.
void readDetail(const Row& row, DrillQuestion& question)
{
    const QString& kind = row.text(0);
    if (kind == "pick" && question.choices.isEmpty()) {
        readChoices(row, question);
        question.pickRow = row;
    } else if (kind == "show" && question.figure.isEmpty()) {
        row.expectCells(2);
        question.figure = row.text(1).split(' ', Qt::SkipEmptyParts);
    } else if (kind == "check" && question.check.isEmpty()) {
        row.expectCells(2);
        question.check = row.text(1);
    } else {
        row.refuse("expected ask, or one row each of show, pick and check; found " + kind);
    }
}

std::vector<DrillQuestion> readQuestions(const Section& section)
{
    std::vector<DrillQuestion> questions;
    for (const Row& row : section.rows) {
        if (row.text(0) == "ask") {
            row.expectCells(2);
            questions.push_back({.row = row, .wording = row.text(1)});
        } else if (questions.empty()) {
            row.refuse("a question begins with ask");
        } else {
            readDetail(row, questions.back());
        }
    }
    // Can be tested only once all rows are read, as a question's rows may come in any order. Rows
    // of show and check may be missing.
    for (const DrillQuestion& question : questions) {
        if (question.choices.isEmpty())
            question.row.refuse("the question has no pick row");
    }
    if (questions.size() != questionsInDrill)
        section.heading.refuse("a drill has ten questions, not " + QString::number(questions.size()));
    return questions;
}

Drill readDrill(const Section& section, int grade)
{
    const Row& heading = section.heading;
    heading.expectCells(5);
    // `indexOf` gives -1 for an unknown name, so 0 means unknown and the subjects count from 1: 国語
    // is 2.
    const int kyokaId = QStringList{"算数", "国語", "理科", "社会"}.indexOf(heading.text(0)) + 1;
    if (kyokaId == 0)
        heading.refuse("unknown subject " + heading.text(0));
    if (heading.text(2).size() > longestTitle)
        heading.refuse("the name is longer than " + QString::number(longestTitle) + " characters");
    return {.heading = heading,
            .grade = grade,
            .kyokaId = kyokaId,
            .stage = 1,
            .seconds = heading.number(1, 10, 300),
            .title = heading.text(2),
            .bookTitle = heading.text(3),
            .follows = heading.text(4),
            .questions = readQuestions(section)};
}

} // namespace

std::vector<Drill> parseDrills(const Table& table, int grade)
{
    std::vector<Drill> drills;
    for (const Section& section : table.sections) {
        if (section.name.isEmpty()) {
            if (!section.rows.empty())
                section.rows.front().refuse("a drill begins with its heading");
            continue;
        }
        Drill drill = readDrill(section, grade);
        // Subjects must not go back, because the stage is counted from the previous drill alone.
        // Two drills of 算数 and then one of 国語 get the stages 1, 2 and 1.
        if (!drills.empty() && drills.back().kyokaId > drill.kyokaId)
            section.heading.refuse("the drills stand in the order of the subjects");
        if (!drills.empty() && drills.back().kyokaId == drill.kyokaId)
            drill.stage = drills.back().stage + 1;
        drills.push_back(std::move(drill));
    }
    return drills;
}

std::vector<Drill> readDrills(const QString& folder)
{
    std::vector<Drill> drills;
    // Each grade is parsed on its own, so the stages and the order of subjects start afresh with
    // every file.
    for (int grade = 1; grade <= 6; ++grade) {
        const QString path = folder + '/' + QString::number(grade) + ".txt";
        for (Drill& drill : parseDrills(readTable(path), grade))
            drills.push_back(std::move(drill));
    }
    return drills;
}

} // namespace torvela::content
