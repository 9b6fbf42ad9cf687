/*
 * Turns one SVG source into a list of named documents. The tables are read in order, each
 * multiplying the rows gathered so far, and then every resulting row fills the blanks of both the
 * name and the markup. Mistakes in a table or a blank throw an error that names the source.
 */
#include "bake/svg/variants.h"

#include "bake/job.h"

#include <QRegularExpression>

namespace torvela::bake {
namespace {

// Even an empty line gives one cell, so a row's first cell can always be read.
QStringList cellsOf(const QString& line)
{
    QStringList cells = line.split('|');
    for (QString& cell : cells)
        cell = cell.trimmed();
    return cells;
}

/// The row itself, or one row for each number when it starts with a range such as 1..31.
std::vector<QStringList> unrolled(QStringList row)
{
    static const QRegularExpression rangePattern(R"(^(\d+)\.\.(\d+)$)");
    const auto range = rangePattern.match(row.first());
    if (!range.hasMatch())
        return {row};
    std::vector<QStringList> rows;
    // "1..3 | red" gives three rows that differ in their first cell; a range that runs backwards,
    // such as 3..1, gives none.
    for (int number = range.captured(1).toInt(); number <= range.captured(2).toInt(); ++number) {
        row.first() = QString::number(number);
        rows.push_back(row);
    }
    return rows;
}

// Two rows here and three earlier ones give six. A table with no rows below its column names
// leaves nothing, and so no variants.
std::vector<Values> crossed(const QString& source, const std::vector<Values>& earlier, const QString& table)
{
    QStringList lines = table.split('\n');
    const QStringList columns = cellsOf(lines.takeFirst());
    std::vector<Values> result;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        for (const QStringList& row : unrolled(cellsOf(line))) {
            if (row.size() > columns.size())
                throw Error(source, "too many cells in the row " + line.trimmed());
            for (Values values : earlier) {
                // A short row leaves its last columns empty. A column named in an earlier table
                // too takes the later value.
                for (qsizetype column = 0; column < columns.size(); ++column)
                    values[columns[column]] = row.value(column);
                result.push_back(values);
            }
        }
    }
    return result;
}

} // namespace

QString fillIn(const QString& source, QString text, const Values& values)
{
    static const QRegularExpression blankPattern(R"(\{(\w+)\})");
    // A value that contains its own blank would be replaced for ever. The limit also means that a
    // text can take at most 9,999 replacements.
    constexpr int mostBlanks = 10'000;
    qsizetype from = 0;
    for (int count = 0; count < mostBlanks; ++count) {
        const auto blank = blankPattern.match(text, from);
        if (!blank.hasMatch())
            return text;
        if (!values.contains(blank.captured(1)))
            throw Error(source, "nothing fills " + blank.captured());
        // The search resumes where the value begins, not after it, so that blanks inside the value
        // are filled too.
        from = blank.capturedStart();
        text.replace(from, blank.capturedLength(), values[blank.captured(1)]);
    }
    throw Error(source, "a value holds its own blank");
}

std::vector<Variant> variantsOf(const QString& source, QString svg)
{
    static const QRegularExpression instructionPattern(R"(<\?(each|picture) (.*?)\?>\s*)",
                                                       QRegularExpression::DotMatchesEverythingOption);
    QString name = QFileInfo(source).completeBaseName();
    // One empty row to start from: a source without tables yields one variant, and the first table
    // has something to multiply.
    std::vector<Values> rows(1);
    for (const auto& instruction : instructionPattern.globalMatch(svg)) {
        if (instruction.captured(1) == "each")
            rows = crossed(source, rows, instruction.captured(2));
        else
            name = instruction.captured(2).trimmed();
    }
    // Removed before filling, so that braces inside the instructions are not taken for blanks.
    svg.remove(instructionPattern);

    std::vector<Variant> variants;
    variants.reserve(rows.size());
    // The name needs a blank of its own if the variants are to have different names.
    for (const Values& values : rows)
        variants.push_back({fillIn(source, name, values), fillIn(source, svg, values)});
    return variants;
}

} // namespace torvela::bake
