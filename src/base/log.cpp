#include "base/log.h"

#include <cstdio>

namespace torvela {

void logError(const QString& line)
{
    std::fprintf(stderr, "torvela: %s\n", line.toUtf8().constData());
}

void DebugLog::operator()(const QString& line) const
{
    if (debugMode)
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

} // namespace torvela
