#include "rules/names.h"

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

/// These turn the text that follows them, the honorific that the app adds included.
bool isDirectionControl(char32_t point)
{
    return point == 0x200E || point == 0x200F || point == 0x061C || (point >= 0x202A && point <= 0x202E) ||
           (point >= 0x2066 && point <= 0x2069);
}

/// These show nothing, so that a name of them alone would look empty.
bool isInvisible(char32_t point)
{
    return point == 0x200B || point == 0x2060 || point == 0xFEFF || point == 0x00AD;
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
        if (isBreakOrControl(point) || isDirectionControl(point) || isInvisible(point))
            continue;
        if (point == zeroWidthJoiner && !joinsEmoji(points, at))
            continue;
        line += QString::fromUcs4(&point, 1);
    }
    return line;
}

std::optional<QString> nameFault(const QString& name, int limit)
{
    if (name.isEmpty())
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
    return user.userName + honorificText(user.userPrefix);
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
