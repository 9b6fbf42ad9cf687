/*
 * Cuts a version after its second part; "1.0" gives nothing, since two dots are required.
 */
#include "dbUtil/changeVersion.h"

#include "base/version.h"

namespace torvela {

std::optional<QString> changeVersion(const QString& version)
{
    const QString cut = majorAndMinor(version);
    return version.count('.') >= 2 && Version::parse(cut + ".0") ? std::optional(cut) : std::nullopt;
}

} // namespace torvela
