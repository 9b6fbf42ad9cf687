// The two logs, both on standard error. Neither is ever given a login or a child's data. Each line stays one
// line whatever texts it holds: their control characters are written as escapes.
#pragma once

#include <QString>

namespace torvela {

/// One line on something that went wrong, whatever the mode.
void logError(const QString& line);

/// `printDebug`: writes its line in debug mode and does nothing otherwise. Cheap to copy.
struct DebugLog {
    bool debugMode = false;

    void operator()(const QString& line) const;
};

} // namespace torvela
