/*
 * Turns one earned item into the text, size, labels and flags of its pop-up. `popUpFor` visits the
 * variant with a `PopUpMaker`, whose overload for the item's type fills the fields, leaving the
 * rest at the defaults of `AwardPopUp`. Only the prize overload needs the pet's name and the
 * helpers for one or several prizes. Nothing is stored between calls.
 */
#include "rules/awards.h"

namespace torvela {
namespace {

constexpr auto closeLabel = "とじる";
constexpr auto cheerLabel = "やったね";

/// `what` is the kind as the child reads it.
QString gotOneText(const QString& what, const award::Prize& prize)
{
    return "おめでとう！\n" + what + "、\n「" + prize.title + "」\nをてにいれたよ！";
}

QString onePrizeText(PrizeKind kind, const award::Prize& prize, const QString& petName)
{
    switch (kind) {
    case PrizeKind::room: return gotOneText("あたらしいへや", prize);
    case PrizeKind::secret: return gotOneText(petName + "のひみつ", prize);
    case PrizeKind::skill:
        return "おめでとう！\n" + petName + "が\nあたらしいわざ、\n「" + prize.title + "」\nをおぼえたよ！";
    case PrizeKind::title:
        return "「" + prize.ifText + "」をクリア。\n称号、「" + prize.title + "」\nをてにいれたよ！";
    // Stands for `drill`, as does the default in `severalPrizesText`; a new kind would get the
    // drill wording until it has a case.
    default: return gotOneText("あたらしいドリル", prize);
    }
}

QString severalPrizesText(PrizeKind kind, const QString& count, const QString& petName)
{
    const auto got = [&](const QString& what) {
        return "おめでとう！\nあたらしい" + what + "を、\n" + count + "こ、てにいれたよ！";
    };
    switch (kind) {
    case PrizeKind::room: return got("へや");
    case PrizeKind::secret:
        return "おめでとう！\n" + petName + "\nのひみつを、" + count + "こ\nてにいれたよ！";
    case PrizeKind::skill:
        return "おめでとう！\n" + petName + "が\nあたらしいわざを、\n" + count + "こ、おぼえたよ！";
    case PrizeKind::title: return got("称号");
    default: return got("ドリル");
    }
}

QString jankenText(JankenOutcome outcome)
{
    // The amounts in these texts repeat the numeric values of `JankenOutcome` (win 3, draw 2, loss
    // 1), so the two must change together.
    switch (outcome) {
    case JankenOutcome::win: return "【　☆かち☆　】\nおめでとう！！\nえさを3こ、かくとく！";
    case JankenOutcome::draw: return "【　あいこ　】\nおしい！\nえさを2こ、かくとく。";
    default: return "【　まけ　】\nざんねん・・・\nえさを1こ、かくとく。";
    }
}

// Borrows the name by reference, so it may not outlive the call that makes it. An item type
// without an overload here stops `std::visit` from compiling.
struct PopUpMaker {
    const QString& petName;

    AwardPopUp operator()(award::RestDay item) const
    {
        return {.text =
                    QString("あと%1日つづけて\nおべんきょうすると、\nボーナスチャンス！").arg(item.daysToGo),
                .enlarged = true,
                .closeLabel = closeLabel,
                .fanfare = false};
    }

    AwardPopUp operator()(award::LastDay) const
    {
        return {.text = "３日間がんばったね。\nボーナスチャンスだよ！",
                .enlarged = true,
                .closeLabel = "じゃんけんバトル",
                .opensJanken = true};
    }

    AwardPopUp operator()(award::JankenResult item) const
    {
        return {.text = jankenText(item.outcome), .closeLabel = closeLabel};
    }

    AwardPopUp operator()(const award::Prizes& item) const
    {
        // An empty list counts as several, which keeps `front()` below from being called on it.
        const bool several = item.won.size() != 1;
        const bool namesPet = item.kind == PrizeKind::secret || item.kind == PrizeKind::skill;
        // Two rooms are announced enlarged, while two secrets, whose text carries the pet's name,
        // keep the usual size, as does a single prize.
        return {.text = several ? severalPrizesText(item.kind, QString::number(item.won.size()), petName)
                                : onePrizeText(item.kind, item.won.front(), petName),
                .enlarged = several && !namesPet,
                .closeLabel = cheerLabel,
                .offersDrills = item.kind == PrizeKind::drill};
    }
};

} // namespace

AwardPopUp popUpFor(const AwardItem& item, const QString& petName)
{
    return std::visit(PopUpMaker{petName}, item);
}

} // namespace torvela
