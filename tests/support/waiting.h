// Waiting, in real time, for work that really happens elsewhere.
#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <functional>
#include <optional>
#include <stdexcept>

namespace torvela {

/// Runs the event loop until `done` holds. Throws if it has not after a minute.
inline void waitUntil(const std::function<bool()>& done)
{
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(std::chrono::minutes(1));
    while (!done()) {
        if (!patience.isActive())
            throw std::runtime_error("waited in vain");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

/// Calls `start(owner, listener)` and gives what the listener is handed.
template <class Result, class Start>
Result resultOf(Start start)
{
    QObject owner;
    std::optional<Result> result;
    start(owner, [&result](const Result& value) { result = value; });
    waitUntil([&result] { return result.has_value(); });
    return result.value_or(Result());
}

} // namespace torvela
