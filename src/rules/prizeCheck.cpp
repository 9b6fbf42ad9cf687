#include "rules/prizeCheck.h"

#include "rules/conditionValues.h"

#include <algorithm>
#include <map>

namespace torvela {
namespace {

bool isCandidate(const Database& db, const RewardConMaster& condition, Moment moment)
{
    return (condition.whenValue == Moment::any || condition.whenValue == moment) &&
           !isEarned(db, condition.id);
}

bool isAnnounced(PrizeKind kind)
{
    return kind >= PrizeKind::room && kind <= PrizeKind::drill;
}

/// The level becomes the skill's number even where it was higher, but never that of an egg.
void learnSkill(Database& db, int number)
{
    db.user().charaLevel = std::clamp(number, 1, OneWordMaster::absenceLevel - 1);
    db.save(db.user());
}

} // namespace

bool isEarned(const Database& db, int rewardId)
{
    return findRecord(db.cDB.userPrize, &UserPrize::rewardId, rewardId) != nullptr;
}

Awards checkPrizes(Database& db, Moment moment, QDate today)
{
    const Transaction whole = db.transaction();
    std::map<PrizeKind, std::vector<award::Prize>> won;
    // No condition value counts prizes or levels, so one award can't change the next test.
    for (const RewardConMaster& condition : db.mDB.rewardConMaster) {
        if (!isCandidate(db, condition, moment) || !holds(condition, db, today))
            continue;
        db.add(UserPrize{condition.id, condition.prizeId, condition.no, condition.ifText});
        const RewardMaster* name = db.prizeName(condition.id);
        if (condition.prizeId == PrizeKind::skill)
            learnSkill(db, name ? name->no : condition.no);
        if (name && isAnnounced(condition.prizeId))
            won[condition.prizeId].push_back({name->title, condition.ifText});
    }

    Awards awards;
    for (auto& [kind, prizes] : won)
        awards.emplace_back(award::Prizes{kind, std::move(prizes)});
    return awards;
}

} // namespace torvela
