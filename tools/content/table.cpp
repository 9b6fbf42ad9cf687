/*
 * Reads a text file into a Table of sections and rows, and offers the checks with which readers
 * take cells out of it. readTable decodes the file and parseTable splits it. Each row and heading
 * keeps its file and line number, so that a check made much later can still name the place. Every
 * failed check throws a Refusal, so callers go on only with values that passed.
 */
#include "content/table.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace torvela::content {
namespace {

QStringView trimmed(QStringView text)
{
    // The carriage return is among the blanks so that files with Windows line endings read the
    // same.
    const auto isBlank = [](QChar c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

QStringList cellsOf(QStringView line)
{
    QStringList cells;
    // Empty parts are kept, so "a||b" gives three cells and b stays at index 2. The empty one
    // counts in expectCells(), but text() refuses it.
    for (const QStringView cell : line.split(u'|'))
        cells << trimmed(cell).toString();
    return cells;
}

} // namespace

void Row::refuse(const QString& reason) const
{
    throw Refusal(file + ':' + QString::number(line) + ": " + reason);
}

void Row::expectCells(int least, int most) const
{
    if (cells.size() >= least && cells.size() <= most)
        return;
    const QString wanted = least == most ? QString::number(least) : QString("%1 to %2").arg(least).arg(most);
    refuse(QString("expected %1 cells, found %2").arg(wanted).arg(cells.size()));
}

const QString& Row::text(int index) const
{
    if (index >= cells.size() || cells[index].isEmpty())
        refuse(QString("cell %1 is missing").arg(index + 1));
    return cells[index];
}

int Row::number(int index, int least, int most) const
{
    bool isNumber = false;
    // toInt() also reports failure for a number too large for an int, so overflow is refused like
    // any other text.
    const int value = text(index).toInt(&isNumber);
    if (!isNumber || value < least || value > most)
        refuse(QString("cell %1 must be a number from %2 to %3").arg(index + 1).arg(least).arg(most));
    return value;
}

const std::vector<Row>& Section::expectRows(int count) const
{
    if (std::ssize(rows) != count)
        heading.refuse(QString("expected %1 rows, found %2").arg(count).arg(rows.size()));
    return rows;
}

void Table::refuse(const QString& reason) const
{
    throw Refusal(file + ": " + reason);
}

const Section* Table::find(const QString& name) const
{
    const auto found = std::ranges::find(sections, name, &Section::name);
    // The pointer leads into the vector of sections, and holds only until that vector changes.
    return found == sections.end() ? nullptr : &*found;
}

const Section& Table::section(const QString& name) const
{
    const Section* found = find(name);
    if (!found)
        refuse("the section [" + name + "] is missing");
    return *found;
}

std::vector<Row> Table::rows() const
{
    std::vector<Row> all;
    for (const Section& each : sections)
        all.insert(all.end(), each.rows.begin(), each.rows.end());
    return all;
}

Table parseTable(const QString& text, const QString& file)
{
    Table table{.file = file};
    int number = 0;
    for (const QStringView rawLine : QStringView(text).split(u'\n')) {
        // Counted before blank lines and comments are skipped, so that refusals give the line as
        // an editor shows it.
        ++number;
        const QStringView line = trimmed(rawLine);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QStringView name = trimmed(line.sliced(1).chopped(1));
            // The cells of the heading are split like those of a row, but the name keeps the whole
            // text. Two headings that share only their first cell are therefore different
            // sections.
            const Row heading{file, number, cellsOf(name)};
            if (table.find(name.toString()))
                heading.refuse("this heading has been used before");
            table.sections.push_back({name.toString(), heading});
            continue;
        }
        // Rows before any heading go into a section without a name. Its heading has no cells and
        // borrows the line of the first row, so refusals still point somewhere.
        if (table.sections.empty())
            table.sections.push_back({.heading = {file, number}});
        table.sections.back().rows.push_back({file, number, cellsOf(line)});
    }
    return table;
}

Table readTable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Refusal(path + ": " + file.errorString());
    QStringDecoder decode(QStringDecoder::Utf8);
    // Storing a QString makes the decoding happen here, while the bytes still exist and before
    // hasError() is asked.
    const QString text = decode(file.readAll());
    if (decode.hasError())
        throw Refusal(path + ": the file must be saved as UTF-8");
    return parseTable(text, path);
}

} // namespace torvela::content
