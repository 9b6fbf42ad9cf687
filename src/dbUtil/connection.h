// A handle on one SQLite file. Every value is bound, and a failure is logged, never thrown. What one event
// writes lands whole; an event that the disk refuses is kept back and written, whole and in order, once it
// can.
#pragma once

#include "base/log.h"

#include <QString>

#include <functional>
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

/// Why the disk refused an event. Each may pass: room can be freed, and rights and the disk come back.
enum class WriteFault {
    noRoom,
    readOnly,
    diskError, ///< an I/O error, a lock held too long by another program, or no memory for it
};

/// The statements of one event, in order.
struct KeptEvent {
    struct Statement {
        QString sql;
        SqlRow values;
    };
    std::vector<Statement> statements;
};

class Connection {
public:
    using FaultListener = std::function<void(WriteFault)>;

    explicit Connection(DebugLog printDebug = {}) : m_printDebug(printDebug) {}
    /// A last try at what is kept.
    ~Connection();
    Connection(Connection&&) = default;
    Connection& operator=(Connection&&) = default;

    /// Opens an existing file and checks its integrity. Only a sound file stays open. The file may have come
    /// from anywhere, so its views and triggers never run.
    FileState open(const QString& path);
    /// Whatever is still kept back is lost.
    void close();

    /// Why the last `open` did not find a sound file.
    const QString& openFailure() const { return m_openFailure; }

    /// Runs a statement that changes the file. `verb` names it in the debug log.
    void change(const char* verb, const QString& sql, const SqlRow& values = {});

    /// No rows when the statement fails.
    std::vector<SqlRow> query(const QString& sql, const SqlRow& values = {});

    /// Told of every event that the disk refuses, which is then kept back.
    void onWriteFault(FaultListener listener) { m_onFault = std::move(listener); }
    bool hasKeptEvents() const { return !m_kept.empty(); }
    bool isInEvent() const { return m_transactionDepth > 0; }
    /// Writes the kept events, whole and in order, in one transaction. False while the disk still refuses
    /// them; they stay kept. Between the statements of an event it does nothing.
    bool writeKept();
    /// Forgets the kept events, so that the file is again what the app reads. Gives how many there were.
    int giveUpKept();

private:
    friend class Transaction;

    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    int configureAndCheck();
    int execute(const QString& sql, const SqlRow& values, std::vector<SqlRow>& rows);
    /// Runs a statement of the event under way, noting its failure.
    std::vector<SqlRow> run(const QString& sql, const SqlRow& values);
    void beginEvent();
    void endEvent();
    void rollBack();
    void keep(int result);
    QString failureText(int result) const;

    DebugLog m_printDebug;
    std::unique_ptr<sqlite3, Closer> m_handle;
    QString m_openFailure;
    FaultListener m_onFault;
    int m_transactionDepth = 0;
    bool m_transactionFailed = false;
    int m_failure = 0;             ///< SQLite's result for the event under way
    int m_lastRefusal = 0;         ///< the disk's answer to the last try at the kept events
    bool m_holdingBack = false;    ///< earlier events are still kept, so this one may not land before them
    KeptEvent m_event;             ///< the event under way
    std::vector<KeptEvent> m_kept; ///< in the order of the events
};

/// One event: what is written while this lives lands whole, or not at all if any statement fails. An inner
/// transaction is part of the outer one. An event that the disk refuses is kept, and so is every later one
/// until the file takes them.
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
