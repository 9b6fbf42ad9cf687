// The few statements that the app runs, each made from a table's layout.
#pragma once

#include "dbUtil/connection.h"

#include <QString>

#include <span>
#include <vector>

namespace torvela {

enum class ColumnRole {
    value,      ///< written by an update
    fixed,      ///< never updated
    address,    ///< finds the row of an update, without being a declared key
    primaryKey, ///< the same, declared
    soleKey,    ///< the declared key of a single-row table: neither updated nor needed to find the row
};

struct ColumnLayout {
    const char* name;
    const char* type;
    ColumnRole role;
};

struct TableLayout {
    QString name; ///< with its suffix
    std::vector<ColumnLayout> columns;
};

/// Leaves an existing table as it is.
void createTable(Connection& db, const TableLayout& table);

/// One statement for all the rows.
void insertRecord(Connection& db, const TableLayout& table, std::span<const SqlRow> rows);

/// Writes the row's values into the rows that have its key, or into every row of a table without one.
void updateRecord(Connection& db, const TableLayout& table, const SqlRow& row);

/// In stored order.
std::vector<SqlRow> selectAllTable(Connection& db, const TableLayout& table);

bool isData(Connection& db, const QString& name);

/// Empties the table.
void deleteTable(Connection& db, const QString& name);

/// A missing table is no failure.
void dropTable(Connection& db, const QString& name);

} // namespace torvela
