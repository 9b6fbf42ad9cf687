// A handle on one SQLite file. Every value is bound, and a failure is logged, never thrown.
#pragma once

#include "base/log.h"

#include <QString>

#include <memory>
#include <variant>
#include <vector>

struct sqlite3;

namespace torvela {

using SqlValue = std::variant<std::monostate, qint64, QString>;
using SqlRow = std::vector<SqlValue>;

enum class FileState {
    sound,
    damaged,
    unavailable, ///< missing, locked, unreadable or read-only: its contents may be fine
};

class Connection {
public:
    explicit Connection(DebugLog printDebug = {}) : m_printDebug(printDebug) {}

    /// Opens an existing file and checks its integrity. Only a sound file stays open. The file may have come
    /// from anywhere, so its views and triggers never run.
    FileState open(const QString& path);
    void close() { m_handle.reset(); }

    /// Why the last `open` did not find a sound file.
    const QString& openFailure() const { return m_openFailure; }

    /// Runs a statement that changes the file. `verb` names it in the debug log.
    void change(const char* verb, const QString& sql, const SqlRow& values = {});

    /// No rows when the statement fails.
    std::vector<SqlRow> query(const QString& sql, const SqlRow& values = {});

private:
    friend class Transaction;

    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    int configureAndCheck();
    int execute(const QString& sql, const SqlRow& values, std::vector<SqlRow>& rows);

    DebugLog m_printDebug;
    std::unique_ptr<sqlite3, Closer> m_handle;
    QString m_openFailure;
    int m_transactionDepth = 0;
    bool m_transactionFailed = false;
};

/// What is written while this lives lands whole, or not at all if any statement fails. An inner transaction
/// is part of the outer one.
class [[nodiscard]] Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Connection& m_connection;
    int m_exceptionsAtStart;
};

} // namespace torvela
