/*
 * Chooses between one shrunk line and wrapped text by a cheap estimate from the title's bytes,
 * then measures the real text to set the size.
 */
#include "rules/titleSize.h"

#include <algorithm>

namespace torvela {
namespace {

constexpr int bytesPerCharacter = 3;
constexpr int referenceCharacters = 15;

/// Half the bytes, rounded up to whole full-width characters, and cut at a character's edge.
QString firstHalf(const QString& title)
{
    const QByteArray bytes = title.toUtf8();
    constexpr int pair = 2 * bytesPerCharacter;
    // 15 bytes, or five full-width characters, give (15 + 5) / 6 * 3 = 9 bytes, so three
    // characters. Mixed text can put the cut inside a character, hence the loop that steps back.
    qsizetype length = (bytes.size() + pair - 1) / pair * bytesPerCharacter;
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (length < bytes.size() && continuesCharacter(bytes[length]))
        --length;
    return QString::fromUtf8(bytes.left(length));
}

double shrunkToFit(double size, double width, double room)
{
    return width > room ? size * room / width : size;
}

} // namespace

TitleSize lessonTitleSize(const QString& title, QSizeF area, LineLimit limit, const TextMeasure& measure)
{
    const double base = area.height() / 3.5;
    const double character = measure.width("あ", base);
    const double referenceWidth = std::min(referenceCharacters * character, area.width());
    const double referenceSize = shrunkToFit(base, referenceCharacters * character, area.width());

    const double estimatedWidth = character * static_cast<double>(title.toUtf8().size()) / bytesPerCharacter;
    // With a base of 20, a character 20 wide and an area 240 wide, the reference size is 16 and
    // the limit 18. Thirteen full-width characters come to 18.5 and stay on one line; fourteen
    // come to 17.1 and wrap.
    if (shrunkToFit(base, estimatedWidth, area.width()) >= (referenceSize + base) / 2) {
        const double room = limit == LineLimit::textArea ? area.width() : referenceWidth;
        return {shrunkToFit(base, measure.width(title, base), room), false};
    }

    const double size = shrunkToFit(base, measure.width(firstHalf(title), base), referenceWidth);
    const bool tooTall = measure.wrappedHeight(title, size, area.width()) > area.height();
    return {tooTall ? area.height() / 4 : size, true};
}

} // namespace torvela
