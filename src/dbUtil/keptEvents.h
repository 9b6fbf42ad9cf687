// The events that the disk refused, kept in their order until the file takes them.
#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <variant>
#include <vector>

namespace torvela {

using SqlValue = std::variant<std::monostate, qint64, QString>;
using SqlRow = std::vector<SqlValue>;

/// Why the disk refused an event. Each may pass: room can be freed, and rights, the lock and the disk come
/// back.
enum class WriteFault {
    noRoom,    ///< no space, or no free file entries
    readOnly,  ///< the folder or the file may not be written
    locked,    ///< another program held the file too long
    diskError, ///< an I/O error, a failing medium, or no memory for it
};

/// The statements of one event, in order.
struct KeptEvent {
    struct Statement {
        QString sql;
        SqlRow values;
    };
    std::vector<Statement> statements;
};

class KeptEvents {
public:
    /// Writes one event whole, giving SQLite's result.
    using Writer = std::function<int(const KeptEvent&)>;

    bool empty() const { return m_events.empty(); }
    int size() const { return static_cast<int>(m_events.size()); }
    void push(KeptEvent event) { m_events.push_back(std::move(event)); }

    /// Writes the oldest first, one at a time, and stops at the first that fails. Gives that one's result,
    /// or 0 (SQLITE_OK) when all are written; `written` counts those that landed.
    int writeInOrder(const Writer& write, int& written);
    /// The result of the last write that failed.
    int lastFailure() const { return m_lastFailure; }
    /// Forgets them all, giving how many there were.
    int clear();

private:
    std::deque<KeptEvent> m_events;
    int m_lastFailure = 0;
};

} // namespace torvela
