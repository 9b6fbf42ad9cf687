// The operations of every table module. A module (tables/) declares only its `Schema`: the table's name, its
// columns and, where a file could hold a value that no screen can show, how to `repair` a loaded record.
#pragma once

#include "dbUtil/statements.h"
#include "dbUtil/storedForms.h"

#include <algorithm>
#include <array>

namespace torvela {

template <class Record>
struct Schema;

template <class Record>
struct Column {
    ColumnLayout layout;
    SqlValue (*get)(const Record&);
    void (*set)(Record&, const SqlValue&);
};

/// What every `Schema` derives from.
template <class Record>
struct SchemaOf {
    using Row = Record;
    using enum ColumnRole;

    /// How many built-in rows go into one statement.
    static constexpr std::size_t batchSize = 21;

    template <auto field>
    static constexpr Column<Record> column(const char* name, const char* type, ColumnRole role = value)
    {
        return {{name, type, role},
                [](const Record& record) { return toStored(record.*field); },
                [](Record& record, const SqlValue& stored) { fromStored(stored, record.*field); }};
    }

    static void repair(Record&) {}
};

/// Brings a loaded number into its range.
inline void keepWithin(int& number, int least, int most)
{
    number = std::clamp(number, least, most);
}

/// `suffix` is the grade of a grade table, the slot of a per-user table, and 0 for the others.
template <class Record>
TableLayout layoutOf(int suffix = 0)
{
    TableLayout layout{Schema<Record>::name, {}};
    if (suffix != 0)
        layout.name += '_' + QString::number(suffix);
    for (const Column<Record>& column : Schema<Record>::columns)
        layout.columns.push_back(column.layout);
    return layout;
}

/// One table in one file.
template <class Record>
class Table {
public:
    explicit Table(Connection& db, int suffix = 0) : m_db(db), m_layout(layoutOf<Record>(suffix)) {}

    bool isData() const { return torvela::isData(m_db, m_layout.name); }

    template <class List = std::vector<Record>>
    List selectAllRecord() const
    {
        List records;
        for (const SqlRow& row : selectAllTable(m_db, m_layout)) {
            Record& record = records.emplace_back();
            for (std::size_t i = 0; i < row.size(); ++i)
                Schema<Record>::columns[i].set(record, row[i]);
            Schema<Record>::repair(record);
        }
        return records;
    }

    /// The record of a single-row table: its last row, or an empty record.
    Record selectRecord() const
    {
        const std::vector<Record> records = selectAllRecord();
        return records.empty() ? Record{} : records.back();
    }

    void insertRow(const SqlRow& row) const { torvela::insertRecord(m_db, m_layout, {&row, 1}); }
    void insertRecord(const Record& record) const { insertRow(rowOf(record)); }
    void updateRecord(const Record& record) const { torvela::updateRecord(m_db, m_layout, rowOf(record)); }
    void deleteTable() const { torvela::deleteTable(m_db, m_layout.name); }

    /// Replaces all rows.
    void insertInitData(const std::vector<Record>& records) const
    {
        if (isData())
            deleteTable();
        std::vector<SqlRow> batch;
        for (const Record& record : records) {
            batch.push_back(rowOf(record));
            if (batch.size() == Schema<Record>::batchSize || &record == &records.back()) {
                torvela::insertRecord(m_db, m_layout, batch);
                batch.clear();
            }
        }
    }

private:
    static SqlRow rowOf(const Record& record)
    {
        SqlRow row;
        for (const Column<Record>& column : Schema<Record>::columns)
            row.push_back(column.get(record));
        return row;
    }

    Connection& m_db;
    TableLayout m_layout;
};

} // namespace torvela
