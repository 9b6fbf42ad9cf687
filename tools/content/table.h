// Reads the project's plain-text tables: `#` comment lines, `[section]` headings, one row a line, and cells
// parted by `|`.
#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace torvela::content {

/// Why a source cannot be used. `what()` reads "<file>:<line>: <reason>", or "<file>: <reason>".
struct Refusal : std::runtime_error {
    explicit Refusal(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct Row {
    QString file;
    int line = 0;
    /// Trimmed of ASCII blanks only: a wide space belongs to the text.
    QStringList cells;

    [[noreturn]] void refuse(const QString& reason) const;
    void expectCells(int least, int most) const;
    void expectCells(int count) const { expectCells(count, count); }

    /// Refuses a cell that is missing or empty.
    const QString& text(int index) const;
    /// Refuses a cell that is not a whole number from `least` to `most`.
    int number(int index, int least, int most) const;
};

struct Section {
    /// What stands between the brackets; "" for the rows before the first heading.
    QString name;
    /// The heading, read as a row of its own.
    Row heading;
    std::vector<Row> rows;

    /// Refuses the section unless it has exactly `count` rows.
    const std::vector<Row>& expectRows(int count) const;
};

struct Table {
    QString file;
    std::vector<Section> sections;

    [[noreturn]] void refuse(const QString& reason) const;

    const Section* find(const QString& name) const;
    /// Refuses the file when it has no such section.
    const Section& section(const QString& name) const;
    /// The rows of all sections.
    std::vector<Row> rows() const;
};

Table parseTable(const QString& text, const QString& file);

/// Refuses a file that cannot be read or is not UTF-8.
Table readTable(const QString& path);

} // namespace torvela::content
