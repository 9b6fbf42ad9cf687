// App versions, compared number by number.
#pragma once

#include <QString>

#include <compare>
#include <optional>

namespace torvela {

struct Version {
    int major = 0;
    int minor = 0;
    int patch = 0;

    /// Reads "major.minor.patch"; further numbers are ignored. Nothing for any other text.
    static std::optional<Version> parse(const QString& text);

    Version withoutPatch() const { return {major, minor, 0}; }
    auto operator<=>(const Version&) const = default;
};

} // namespace torvela
