#include "base/version.h"

#include <QRegularExpression>

namespace torvela {
namespace {

using Reader = std::optional<Version> (*)(const QString&);

std::strong_ordering orderOf(const QString& a, const QString& b, Reader read)
{
    const std::optional<Version> first = read(a);
    const std::optional<Version> second = read(b);
    if (first && second)
        return *first <=> *second;
    return a.toUtf8().compare(b.toUtf8()) <=> 0;
}

std::optional<Version> readMajorAndMinor(const QString& cut)
{
    return Version::parse(cut + ".0");
}

} // namespace

std::optional<Version> Version::parse(const QString& text)
{
    static const QRegularExpression form(R"(\A([0-9]{1,9})\.([0-9]{1,9})\.([0-9]{1,9})(\.[0-9]+)*\z)");
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return Version{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

QString majorAndMinor(const QString& version)
{
    return version.section('.', 0, 1);
}

std::strong_ordering compareVersions(const QString& a, const QString& b)
{
    return orderOf(a, b, &Version::parse);
}

std::strong_ordering compareMajorAndMinor(const QString& a, const QString& b)
{
    return orderOf(majorAndMinor(a), majorAndMinor(b), &readMajorAndMinor);
}

} // namespace torvela
