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
    QString line;
    for (const QChar character : typed) {
        const QChar::Category category = character.category();
        if (category != QChar::Other_Control && category != QChar::Separator_Line &&
            category != QChar::Separator_Paragraph)
            line += character;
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
