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

} // namespace torvela
