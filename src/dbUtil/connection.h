// A handle on one SQLite file. Every value is bound, and a failure is logged, never thrown. What one event
// writes lands whole; an event that the disk refuses is kept back (keptEvents.h) and written, each whole and
// in order, once it can. A read that fails is told as failed, never as an empty table.
#pragma once

#include "base/log.h"
#include "dbUtil/keptEvents.h"

#include <functional>
#include <memory>

struct sqlite3;

namespace torvela {

enum class FileState {
    sound,
    damaged,
    unavailable, ///< missing, locked, unreadable or read-only: its contents may be fine
};

/// What became of a try at the kept events.
enum class Replay {
    written, ///< nothing is kept any more
    refused, ///< the disk still refuses; what is left stays kept
    lost,    ///< one would never land, so it and those after it were given up
};

class Connection {
public:
    using FaultListener = std::function<void(WriteFault)>;
    /// Told `true` when a statement starts to wait for another program's lock, and `false` when it ends.
    using WaitListener = std::function<void(bool waiting)>;

    /// How long a statement waits for another program's lock before it fails.
    static constexpr int lockWaitMs = 3000;

    explicit Connection(DebugLog printDebug = {}) : m_printDebug(printDebug) {}
    /// A last try at what is kept.
    ~Connection();
    Connection(Connection&&) = default;
    Connection& operator=(Connection&&) = delete;

    /// Opens an existing file and checks its integrity. Only a sound file stays open. The file may have come
    /// from anywhere, so its views and triggers never run.
    FileState open(const QString& path);
    /// Whatever is still kept back is lost.
    void close();

    /// Why the last `open` did not find a sound file.
    const QString& openFailure() const { return m_openFailure; }

    /// Runs a statement that changes the file, as an event of its own or as part of the one under way.
    /// `verb` names it in the debug log.
    void change(const char* verb, const QString& sql, const SqlRow& values = {});

    /// No rows when the statement fails; then `Reading::failed` says so.
    std::vector<SqlRow> query(const QString& sql, const SqlRow& values = {});

    /// Told of every event that the disk refuses, which is then kept back.
    void onWriteFault(FaultListener listener) { m_onFault = std::move(listener); }
    void onLockWait(WaitListener listener) { m_onWait = std::move(listener); }

    bool hasKeptEvents() const { return !m_kept.empty(); }
    bool isInEvent() const { return m_transactionDepth > 0; }
    /// Writes the kept events, each whole and in its own transaction, in order, as far as the disk takes
    /// them. Between the statements of an event it does nothing.
    Replay writeKept();
    /// Whether kept events were given up since the last call, so that the caches may be ahead of the file.
    bool tookLoss() { return std::exchange(m_lost, false); }

private:
    friend class Transaction;
    friend class Reading;

    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    int configureAndCheck();
    int execute(const QString& sql, const SqlRow& values, std::vector<SqlRow>& rows);
    int executeEvent(const KeptEvent& event);
    WriteFault faultOf(int result) const;
    void beginEvent();
    void endEvent(bool thrown);
    void rollBack();
    void logFailure(const QString& what, int result, const QString& sql = {}) const;
    static int waitForLock(void* connection, int count);

    DebugLog m_printDebug;
    std::unique_ptr<sqlite3, Closer> m_handle;
    QString m_openFailure;
    FaultListener m_onFault;
    WaitListener m_onWait;
    bool m_waiting = false;

    int m_transactionDepth = 0;
    int m_failure = 0;          ///< SQLite's result for the event under way; once set, nothing more runs
    bool m_holdingBack = false; ///< earlier events are still kept, so this one may not land before them
    bool m_thrown = false;      ///< an inner transaction ended by an exception
    KeptEvent m_event;          ///< the event under way
    KeptEvents m_kept;
    bool m_lost = false;

    int m_readDepth = 0;
    bool m_readFailed = false;
};

/// One event: what is written while this lives lands whole, or not at all if any statement fails. An inner
/// transaction is part of the outer one. An event that the disk refuses is kept, and so is every later one
/// until the file takes them. One that ends by an exception is dropped whole.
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

/// Reads that belong together, such as the loading of a cache. Once one fails the others are skipped, so that
/// another program's lock is waited for once.
class [[nodiscard]] Reading {
public:
    explicit Reading(Connection& connection);
    ~Reading();
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    bool failed() const { return m_connection.m_readFailed; }

private:
    Connection& m_connection;
};

} // namespace torvela
