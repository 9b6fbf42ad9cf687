#include "base/log.h"

#include <cstdio>

namespace torvela {
namespace {

/// Whether the character could end a line or steer a terminal, or turn the text around it on the screen.
bool isControl(char16_t code)
{
    return code < 0x20 || (code >= 0x7f && code < 0xa0) || code == 0x2028 || code == 0x2029 ||
           code == 0x061c || code == 0x200e || code == 0x200f || (code >= 0x202a && code <= 0x202e) ||
           (code >= 0x2066 && code <= 0x2069);
}

/// A line holds texts from outside, such as a file's names, a server's answers and SQLite's errors: each
/// control character in it is written as an escape, so that none can break the line or forge another. A
/// backslash is doubled, so that an escape can't be forged either.
QByteArray escaped(const QString& line)
{
    QString text;
    text.reserve(line.size());
    for (const QChar each : line) { // every control character lies in the basic plane
        const char16_t code = each.unicode();
        if (code == '\\')
            text += QStringLiteral("\\\\");
        else if (!isControl(code))
            text += each;
        else if (code < 0x80)
            text += QString("\\x%1").arg(uint(code), 2, 16, QChar('0'));
        else
            text += QString("\\u{%1}").arg(uint(code), 4, 16, QChar('0'));
    }
    return text.toUtf8();
}

} // namespace

void logError(const QString& line)
{
    std::fprintf(stderr, "torvela: %s\n", escaped(line).constData());
}

void DebugLog::operator()(const QString& line) const
{
    if (debugMode)
        std::fprintf(stderr, "%s\n", escaped(line).constData());
}

} // namespace torvela
