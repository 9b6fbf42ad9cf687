#include "base/version.h"

#include <QRegularExpression>

namespace torvela {

std::optional<Version> Version::parse(const QString& text)
{
    static const QRegularExpression form(R"(\A([0-9]{1,9})\.([0-9]{1,9})\.([0-9]{1,9})(\.[0-9]+)*\z)");
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return Version{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

std::optional<QString> majorAndMinor(const QString& version)
{
    const QString cut = version.section('.', 0, 1);
    return version.count('.') >= 2 && Version::parse(cut + ".0") ? std::optional(cut) : std::nullopt;
}

std::strong_ordering compareVersions(const QString& a, const QString& b)
{
    const std::optional<Version> first = Version::parse(a);
    const std::optional<Version> second = Version::parse(b);
    if (first && second)
        return *first <=> *second;
    return a.toUtf8().compare(b.toUtf8()) <=> 0;
}

} // namespace torvela
