#include "rules/names.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace torvela {
namespace {

bool isLetterOrDigit(char16_t unit)
{
    return (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z');
}

/// The small kana and the marks are left out, and count as full-width.
bool isHalfWidthKatakana(char16_t unit)
{
    return unit == u'ｦ' || (unit >= u'ｱ' && unit <= u'ﾝ');
}

constexpr char32_t zeroWidthJoiner = 0x200D;

bool isBreakOrControl(char32_t point)
{
    const QChar::Category category = QChar::category(point);
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

/// What Unicode says a text may hold without showing it: the marks that turn the text's direction (and with
/// it the honorific that the app adds), joiners, fillers, tags and variation selectors among them.
bool isIgnorable(char32_t point)
{
    return u_hasBinaryProperty(static_cast<UChar32>(point), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
}

bool isVariationSelector(char32_t point)
{
    return u_hasBinaryProperty(static_cast<UChar32>(point), UCHAR_VARIATION_SELECTOR) != 0;
}

/// A picture symbol, with the variation selector or skin tone that may follow it.
bool isEmojiPart(char32_t point)
{
    return QChar::category(point) == QChar::Symbol_Other || point == 0xFE0F ||
           (point >= 0x1F3FB && point <= 0x1F3FF);
}

/// A joiner between two pictures makes them one, as in a family; anywhere else it only hides.
bool joinsEmoji(const QList<uint>& points, qsizetype at)
{
    return at > 0 && at + 1 < points.size() && isEmojiPart(points[at - 1]) &&
           QChar::category(points[at + 1]) == QChar::Symbol_Other;
}

/// Spaces, the blank pattern, noncharacters and private-use characters show nothing that a reader could take
/// for a name, even where a font draws a box for them.
bool isVisible(char32_t point)
{
    const QChar::Category category = QChar::category(point);
    return !QChar::isSpace(point) && point != 0x2800 && !QChar::isNonCharacter(point) &&
           !isIgnorable(point) && category != QChar::Other_PrivateUse && category != QChar::Other_Surrogate;
}

/// A variation selector chooses how the character before it is drawn, an emoji's or a kanji's, once.
bool selectsItsBase(const QString& line, char32_t point)
{
    if (!isVariationSelector(point) || line.isEmpty())
        return false;
    const QList<uint> before = line.right(2).toUcs4();
    return isVisible(before.back()) && !isVariationSelector(before.back());
}

} // namespace

double returnTextLength(const QString& text)
{
    // Counted in sixths, so that a name exactly at its limit comes out exactly.
    qsizetype sixths = 2 * text.toUtf8().size();
    for (const QChar character : text) {
        if (isLetterOrDigit(character.unicode()))
            sixths += 1;
        else if (isHalfWidthKatakana(character.unicode()))
            sixths -= 3;
    }
    return static_cast<double>(sixths) / 6;
}

QString oneLine(const QString& typed)
{
    const QList<uint> points = typed.toUcs4();
    QString line;
    for (qsizetype at = 0; at < points.size(); ++at) {
        const char32_t point = points[at];
        if (isBreakOrControl(point))
            continue;
        const bool kept = point == zeroWidthJoiner ? joinsEmoji(points, at) : selectsItsBase(line, point);
        if (isIgnorable(point) && !kept)
            continue;
        line += QString::fromUcs4(&point, 1);
    }
    return line;
}

std::optional<QString> nameFault(const QString& name, int limit)
{
    const QList<uint> points = name.toUcs4();
    if (std::none_of(points.begin(), points.end(), isVisible))
        return "なまえが　ないよ";
    if (returnTextLength(name) > limit)
        return "なまえが　ながすぎだよ";
    return std::nullopt;
}

QString honorificText(Honorific honorific)
{
    switch (honorific) {
    case Honorific::kun: return "くん";
    case Honorific::chan: return "ちゃん";
    default: return {};
    }
}

QString childName(const UserBasic& user)
{
    return oneLine(user.userName) + honorificText(user.userPrefix);
}

QString petName(const UserBasic& user)
{
    return oneLine(user.charaName);
}

void namePet(Database& db, int charaId, const QString& name)
{
    db.user().charaId = charaId;
    db.user().charaName = name;
    db.save(db.user());
    db.recountActiveUsers();
}

void nameChild(Database& db, const QString& name, Honorific honorific)
{
    db.user().userName = name;
    db.user().userPrefix = honorific;
    db.save(db.user());
}

} // namespace torvela
