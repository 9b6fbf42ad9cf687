// The cut of a version to its major and minor part.
#pragma once

#include <QString>

#include <optional>

namespace torvela {

/// The text before the second ".": "1.0" for "1.0.4". Nothing unless that is two numbers, so that it is safe
/// in a path. Whatever follows may be anything.
std::optional<QString> changeVersion(const QString& version);

} // namespace torvela
