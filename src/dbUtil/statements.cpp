#include "dbUtil/statements.h"

#include <QStringList>

namespace torvela {
namespace {

/// Some columns are named like SQL's own words ("no", "right").
QString quotedName(const ColumnLayout& column)
{
    return '"' + QString(column.name) + '"';
}

QString listOf(const QString& item, qsizetype count)
{
    return QStringList(count, item).join(", ");
}

} // namespace

void createTable(Connection& db, const TableLayout& table)
{
    QStringList definitions;
    QStringList key;
    for (const ColumnLayout& column : table.columns) {
        definitions << quotedName(column) + ' ' + column.type;
        if (column.role == ColumnRole::primaryKey || column.role == ColumnRole::soleKey)
            key << quotedName(column);
    }
    if (!key.isEmpty())
        definitions << "PRIMARY KEY (" + key.join(", ") + ')';
    db.change("create", "CREATE TABLE IF NOT EXISTS " + table.name + " (" + definitions.join(", ") + ')');
}

void insertRecord(Connection& db, const TableLayout& table, std::span<const SqlRow> rows)
{
    SqlRow values;
    for (const SqlRow& row : rows)
        values.insert(values.end(), row.begin(), row.end());
    const QString oneRow = '(' + listOf("?", std::ssize(table.columns)) + ')';
    db.change("insert", "INSERT INTO " + table.name + " VALUES " + listOf(oneRow, std::ssize(rows)), values);
}

void updateRecord(Connection& db, const TableLayout& table, const SqlRow& row)
{
    QStringList assignments;
    QStringList conditions;
    SqlRow values;
    SqlRow key;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const ColumnLayout& column = table.columns[i];
        if (column.role == ColumnRole::fixed || column.role == ColumnRole::soleKey)
            continue;
        const bool isValue = column.role == ColumnRole::value;
        (isValue ? assignments : conditions) << quotedName(column) + " = ?";
        (isValue ? values : key).push_back(row[i]);
    }
    values.insert(values.end(), key.begin(), key.end());
    const QString where = conditions.isEmpty() ? QString() : " WHERE " + conditions.join(" AND ");
    db.change("update", "UPDATE " + table.name + " SET " + assignments.join(", ") + where, values);
}

std::vector<SqlRow> selectAllTable(Connection& db, const TableLayout& table)
{
    // Naming the columns makes every row as long as the layout, whatever the file holds.
    QStringList names;
    for (const ColumnLayout& column : table.columns)
        names << quotedName(column);
    return db.query("SELECT " + names.join(", ") + " FROM " + table.name + " ORDER BY rowid");
}

bool isData(Connection& db, const QString& name)
{
    return !db.query("SELECT 1 FROM " + name + " LIMIT 1").empty();
}

void deleteTable(Connection& db, const QString& name)
{
    db.change("delete", "DELETE FROM " + name);
}

void dropTable(Connection& db, const QString& name)
{
    db.change("drop", "DROP TABLE IF EXISTS " + name);
}

} // namespace torvela
