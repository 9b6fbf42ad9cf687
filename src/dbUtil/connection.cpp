#include "dbUtil/connection.h"

#include <QFile>

#include <sqlite3.h>

#include <cerrno>

#include <exception>
#include <utility>

namespace torvela {
namespace {

constexpr int lockPollMs = 50;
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

/// A statement that could never succeed, whatever the disk does: a fault of the program, not a refusal.
bool neverSucceeds(int result)
{
    switch (result & 0xff) {
    case SQLITE_ERROR:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_MISUSE:
    case SQLITE_RANGE:
    case SQLITE_TOOBIG: return true;
    default: return false;
    }
}

} // namespace

void Connection::Closer::operator()(sqlite3* handle) const
{
    sqlite3_close(handle);
}

Connection::~Connection()
{
    if (hasKeptEvents() && writeKept() == Replay::refused)
        logError(QString("%1 events that could not be written are lost").arg(m_kept.clear()));
}

void Connection::close()
{
    if (const int lost = m_kept.clear(); lost > 0)
        logError(QString("%1 events that could not be written are lost").arg(lost));
    m_handle.reset();
}

FileState Connection::open(const QString& path)
{
    close(); // what it kept was meant for the file that this one replaces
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
    sqlite3_busy_handler(handle, &Connection::waitForLock, this);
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

int Connection::waitForLock(void* connection, int count)
{
    auto& self = *static_cast<Connection*>(connection);
    if (count * lockPollMs >= lockWaitMs)
        return 0;
    if (count == 0 && self.m_onWait && !self.m_waiting) {
        self.m_waiting = true;
        self.m_onWait(true);
    }
    sqlite3_sleep(lockPollMs);
    return 1;
}

int Connection::execute(const QString& sql, const SqlRow& values, std::vector<SqlRow>& rows)
{
    if (!m_handle)
        return SQLITE_CANTOPEN;
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(m_handle.get(), sql.toUtf8().constData(), -1, &statement, nullptr);
    if (result == SQLITE_OK) {
        for (int i = 0; i < std::ssize(values); ++i)
            bindValue(statement, i + 1, values[i]);
        while (sqlite3_step(statement) == SQLITE_ROW)
            rows.push_back(readRow(statement));
        result = sqlite3_finalize(statement);
    }
    if (std::exchange(m_waiting, false) && m_onWait)
        m_onWait(false);
    return result;
}

int Connection::executeEvent(const KeptEvent& event)
{
    std::vector<SqlRow> ignored;
    int result = execute("BEGIN", {}, ignored);
    for (const auto& [sql, values] : event.statements)
        if (result == SQLITE_OK)
            result = execute(sql, values, ignored);
    if (result == SQLITE_OK)
        result = execute("COMMIT", {}, ignored);
    if (result != SQLITE_OK)
        rollBack();
    return result;
}

std::vector<SqlRow> Connection::query(const QString& sql, const SqlRow& values)
{
    // After a failure SQLite may have ended the event's transaction itself, and a further statement would
    // land alone; and after a failed read of a reading, the others would only wait for the same lock.
    if (m_failure != SQLITE_OK || (m_readDepth > 0 && m_readFailed)) {
        m_readFailed = true;
        return {};
    }
    std::vector<SqlRow> rows;
    if (const int result = execute(sql, values, rows); result != SQLITE_OK) {
        logFailure("a statement failed", result, sql);
        m_readFailed = true;
        if (m_transactionDepth > 0)
            m_failure = result;
        return {};
    }
    return rows;
}

void Connection::change(const char* verb, const QString& sql, const SqlRow& values)
{
    m_printDebug(QString(verb) + " = " + sql);
    const Transaction event(*this); // a statement on its own is an event of its own
    m_event.statements.push_back({sql, values});
    if (!m_holdingBack && m_failure == SQLITE_OK)
        query(sql, values);
}

Replay Connection::writeKept()
{
    if (m_kept.empty())
        return Replay::written;
    if (m_transactionDepth > 0)
        return Replay::refused;

    int written = 0;
    const int result =
        m_kept.writeInOrder([this](const KeptEvent& event) { return executeEvent(event); }, written);
    if (written > 0)
        m_printDebug(QString("%1 kept events have now been written").arg(written));
    if (result == SQLITE_OK)
        return Replay::written;
    if (!neverSucceeds(result)) {
        logFailure(QString("%1 kept events still can't be written").arg(m_kept.size()), result);
        return Replay::refused;
    }
    // The first would never land, and those after it may rest on it.
    logFailure(QString("%1 kept events are given up, since one can never be written").arg(m_kept.clear()),
               result);
    m_lost = true;
    return Replay::lost;
}

void Connection::beginEvent()
{
    m_event = {};
    m_failure = SQLITE_OK;
    // Those kept go first, so that the file takes the events in the order they came.
    m_holdingBack = writeKept() == Replay::refused;
    if (m_holdingBack)
        return;
    std::vector<SqlRow> ignored;
    if (const int result = execute("BEGIN", {}, ignored); result != SQLITE_OK) {
        logFailure("a transaction can't begin", result);
        m_failure = result;
    }
}

void Connection::endEvent(bool thrown)
{
    KeptEvent event = std::exchange(m_event, {});
    int result = std::exchange(m_failure, SQLITE_OK);
    const bool heldBack = std::exchange(m_holdingBack, false);
    if (std::exchange(m_thrown, false) || thrown) {
        // Part of an event is no event: none of it is written, now or later.
        rollBack();
        logError("an event ended by an exception and was dropped");
        return;
    }
    if (!heldBack && result == SQLITE_OK) {
        std::vector<SqlRow> ignored;
        result = execute("COMMIT", {}, ignored);
        if (result != SQLITE_OK)
            logFailure("a transaction can't be committed", result);
    }
    if (result != SQLITE_OK)
        rollBack();
    if (event.statements.empty() || (!heldBack && result == SQLITE_OK))
        return;
    if (!m_handle || (!heldBack && neverSucceeds(result)))
        return; // its failure is logged, and would come again
    const WriteFault fault = faultOf(heldBack ? m_kept.lastFailure() : result);
    m_kept.push(std::move(event));
    logError(QString("an event is kept until the file can take it; %1 are waiting").arg(m_kept.size()));
    if (m_onFault)
        m_onFault(fault);
}

void Connection::rollBack()
{
    if (m_handle && sqlite3_get_autocommit(m_handle.get()) == 0)
        sqlite3_exec(m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

WriteFault Connection::faultOf(int result) const
{
    const int error = m_handle ? sqlite3_system_errno(m_handle.get()) : 0;
    switch (result & 0xff) {
    case SQLITE_FULL: return WriteFault::noRoom;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return WriteFault::locked;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return WriteFault::readOnly;
    case SQLITE_CANTOPEN:
        // No journal can be made: a full disk, one without free file entries, or a folder that is not ours.
        if (error == ENOSPC || error == EDQUOT)
            return WriteFault::noRoom;
        return error == EIO ? WriteFault::diskError : WriteFault::readOnly;
    case SQLITE_IOERR: return error == ENOSPC || error == EDQUOT ? WriteFault::noRoom : WriteFault::diskError;
    default: return WriteFault::diskError;
    }
}

void Connection::logFailure(const QString& what, int result, const QString& sql) const
{
    QString line = QString("%1 (%2, %3)").arg(what, sqlite3_errstr(result)).arg(result);
    if (!sql.isEmpty())
        line += ": " + sql.left(loggedSqlLength);
    logError(line);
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
    if (--m_connection.m_transactionDepth == 0)
        m_connection.endEvent(std::uncaught_exceptions() > m_exceptionsAtStart);
    else if (std::uncaught_exceptions() > m_exceptionsAtStart) {
        // Caught inside the outer event, which then ends without anything written.
        m_connection.m_thrown = true;
        m_connection.m_failure = SQLITE_ABORT;
    }
}

Reading::Reading(Connection& connection) : m_connection(connection)
{
    if (m_connection.m_readDepth++ == 0)
        m_connection.m_readFailed = false;
}

Reading::~Reading()
{
    --m_connection.m_readDepth;
}

} // namespace torvela
