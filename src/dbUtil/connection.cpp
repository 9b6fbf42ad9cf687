#include "dbUtil/connection.h"

#include <QFile>

#include <sqlite3.h>

#include <exception>

namespace torvela {
namespace {

constexpr int lockWaitMs = 500;
constexpr int loggedSqlLength = 60;

void bindValue(sqlite3_stmt* statement, int place, const SqlValue& value)
{
    if (const auto* number = std::get_if<qint64>(&value)) {
        sqlite3_bind_int64(statement, place, *number);
    } else if (const auto* text = std::get_if<QString>(&value)) {
        const QByteArray bytes = text->toUtf8();
        sqlite3_bind_text64(statement, place, bytes.constData(), bytes.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
}

SqlValue readValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return sqlite3_column_int64(statement, column);
    default:
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return QString::fromUtf8(bytes, sqlite3_column_bytes(statement, column));
    }
}

SqlRow readRow(sqlite3_stmt* statement)
{
    SqlRow row(sqlite3_column_count(statement));
    for (int column = 0; column < std::ssize(row); ++column)
        row[column] = readValue(statement, column);
    return row;
}

/// The disk refused the change, and may take it later.
bool isRefusal(int result)
{
    switch (result & 0xff) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM: return true;
    default: return false;
    }
}

WriteFault faultOf(int result)
{
    switch (result & 0xff) {
    case SQLITE_FULL: return WriteFault::noRoom;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN: return WriteFault::readOnly;
    default: return WriteFault::diskError;
    }
}

} // namespace

void Connection::Closer::operator()(sqlite3* handle) const
{
    sqlite3_close(handle);
}

Connection::~Connection()
{
    if (hasKeptEvents() && !writeKept())
        giveUpKept();
}

void Connection::close()
{
    giveUpKept();
    m_handle.reset();
}

FileState Connection::open(const QString& path)
{
    giveUpKept(); // they were meant for the file that this one replaces
    sqlite3* handle = nullptr;
    // A link at a record's name would lead its writes to wherever whoever planted it chose.
    int result = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    m_handle.reset(handle);
    if (result == SQLITE_OK)
        sqlite3_extended_result_codes(handle, 1);
    if (result == SQLITE_OK)
        result = configureAndCheck();
    if (result == SQLITE_OK)
        return FileState::sound;

    const bool isLink = handle != nullptr && sqlite3_extended_errcode(handle) == SQLITE_CANTOPEN_SYMLINK;
    close();
    m_openFailure = isLink ? "it is a link, which is not followed" : sqlite3_errstr(result);
    const int primary = result & 0xff;
    const bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
    return damaged ? FileState::damaged : FileState::unavailable;
}

int Connection::configureAndCheck()
{
    sqlite3* handle = m_handle.get();
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    for (const int feature : {SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_TRIGGER,
                              SQLITE_DBCONFIG_ENABLE_VIEW, SQLITE_DBCONFIG_DQS_DML})
        sqlite3_db_config(handle, feature, 0, nullptr);
    sqlite3_busy_timeout(handle, lockWaitMs);
    if (sqlite3_db_readonly(handle, "main") == 1)
        return SQLITE_READONLY;

    std::vector<SqlRow> findings;
    if (const int result = execute("PRAGMA integrity_check(1)", {}, findings); result != SQLITE_OK)
        return result;
    if (findings != std::vector<SqlRow>{{QString("ok")}})
        return SQLITE_CORRUPT;

    // With a rollback journal the file is complete whenever a backup copies it. The empty transaction finds
    // another program's lock now, rather than at a child's first answer.
    return sqlite3_exec(handle,
                        "PRAGMA cell_size_check=ON; PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; ROLLBACK",
                        nullptr, nullptr, nullptr);
}

int Connection::execute(const QString& sql, const SqlRow& values, std::vector<SqlRow>& rows)
{
    if (!m_handle)
        return SQLITE_CANTOPEN;
    sqlite3_stmt* statement = nullptr;
    const int prepared =
        sqlite3_prepare_v2(m_handle.get(), sql.toUtf8().constData(), -1, &statement, nullptr);
    if (prepared != SQLITE_OK)
        return prepared;
    for (int i = 0; i < std::ssize(values); ++i)
        bindValue(statement, i + 1, values[i]);
    while (sqlite3_step(statement) == SQLITE_ROW)
        rows.push_back(readRow(statement));
    return sqlite3_finalize(statement);
}

std::vector<SqlRow> Connection::query(const QString& sql, const SqlRow& values)
{
    // After some failures SQLite has ended the transaction itself, and a further statement would land alone.
    if (m_transactionFailed)
        return {};
    std::vector<SqlRow> rows;
    if (const int result = execute(sql, values, rows); result != SQLITE_OK) {
        logError(QString("a statement failed (%1): %2").arg(failureText(result), sql.left(loggedSqlLength)));
        if (m_transactionDepth > 0) {
            m_transactionFailed = true;
            m_failure = result;
        }
        return {};
    }
    return rows;
}

void Connection::change(const char* verb, const QString& sql, const SqlRow& values)
{
    m_printDebug(QString(verb) + " = " + sql);
    const Transaction event(*this); // a statement on its own is an event of its own
    m_event.statements.push_back({sql, values});
    if (!m_holdingBack)
        query(sql, values);
}

bool Connection::writeKept()
{
    if (m_kept.empty())
        return true;
    if (m_transactionDepth > 0)
        return false;

    std::vector<SqlRow> ignored;
    int result = execute("BEGIN", {}, ignored);
    for (const KeptEvent& event : m_kept)
        for (const auto& [sql, values] : event.statements)
            if (result == SQLITE_OK)
                result = execute(sql, values, ignored);
    if (result == SQLITE_OK)
        result = execute("COMMIT", {}, ignored);
    if (result == SQLITE_OK) {
        logError(QString("%1 kept events have now been written").arg(m_kept.size()));
        m_kept.clear();
        return true;
    }
    rollBack();
    logError(QString("the kept events still can't be written (%1)").arg(failureText(result)));
    if (isRefusal(result)) {
        m_lastRefusal = result;
        return false;
    }
    giveUpKept(); // they would never land
    return true;
}

int Connection::giveUpKept()
{
    const int count = static_cast<int>(m_kept.size());
    if (count > 0)
        logError(QString("%1 events that could not be written are lost").arg(count));
    m_kept.clear();
    return count;
}

void Connection::beginEvent()
{
    m_event = {};
    m_failure = SQLITE_OK;
    m_transactionFailed = false;
    // Those kept go first, so that the file takes the events in the order they came.
    m_holdingBack = !writeKept();
    if (m_holdingBack) {
        m_failure = m_lastRefusal;
        return;
    }
    std::vector<SqlRow> ignored;
    if (const int result = execute("BEGIN", {}, ignored); result != SQLITE_OK) {
        logError(QString("a transaction can't begin (%1)").arg(failureText(result)));
        m_failure = result;
        m_transactionFailed = true;
    }
}

void Connection::endEvent()
{
    if (!m_holdingBack && !m_transactionFailed) {
        std::vector<SqlRow> ignored;
        if (const int result = execute("COMMIT", {}, ignored); result != SQLITE_OK) {
            logError(QString("a transaction can't be committed (%1)").arg(failureText(result)));
            m_failure = result;
            m_transactionFailed = true;
        }
    }
    if (m_transactionFailed)
        rollBack();
    if (m_holdingBack || m_transactionFailed)
        keep(m_failure);
    m_event = {};
    m_failure = SQLITE_OK;
    m_transactionFailed = false;
    m_holdingBack = false;
}

void Connection::rollBack()
{
    if (m_handle && sqlite3_get_autocommit(m_handle.get()) == 0)
        sqlite3_exec(m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Connection::keep(int result)
{
    if (m_event.statements.empty())
        return;
    // Another failure is the statement's own, and would fail again: it has been logged.
    if (!m_handle || !isRefusal(result))
        return;
    m_kept.push_back(std::move(m_event));
    logError(QString("an event is kept until the file can take it; %1 are waiting").arg(m_kept.size()));
    if (m_onFault)
        m_onFault(faultOf(result));
}

QString Connection::failureText(int result) const
{
    return QString("%1, %2").arg(sqlite3_errstr(result)).arg(result);
}

Transaction::Transaction(Connection& connection)
    : m_connection(connection), m_exceptionsAtStart(std::uncaught_exceptions())
{
    if (m_connection.m_transactionDepth == 0)
        m_connection.beginEvent();
    ++m_connection.m_transactionDepth;
}

Transaction::~Transaction()
{
    if (std::uncaught_exceptions() > m_exceptionsAtStart)
        m_connection.m_transactionFailed = true;
    if (--m_connection.m_transactionDepth == 0)
        m_connection.endEvent();
}

} // namespace torvela
