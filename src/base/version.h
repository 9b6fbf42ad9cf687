// App versions and their order.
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

    auto operator<=>(const Version&) const = default;
};

/// The text before the second ".": "1.0" for "1.0.4". Nothing unless that is two numbers, so that it is safe
/// in a path. Whatever follows may be anything.
std::optional<QString> majorAndMinor(const QString& version);

/// Number by number where both read as major.minor.patch. Otherwise the whole texts are compared byte by
/// byte, so that a version of another form, such as "1.1", still has a fixed place: after "1.0.4", before
/// "1.2.0".
std::strong_ordering compareVersions(const QString& a, const QString& b);

} // namespace torvela
