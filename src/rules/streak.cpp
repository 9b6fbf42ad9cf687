/*
 * Marks the day, moves the streak on at the day's first study, saves the user and then checks the
 * prizes.
 */
#include "rules/streak.h"

#include "base/dates.h"
#include "rules/conditionValues.h"
#include "rules/prizeCheck.h"

namespace torvela {
namespace {

std::optional<AwardItem> advanceStreak(Database& db, QDate today)
{
    const QString date = dateText(today);
    // A second study on the same day stops here, so the streak moves at most once a day.
    if (findRecord(db.cDB.userCalender, &UserCalender::dateValue, date))
        return std::nullopt;
    db.add(UserCalender{.dateValue = date});

    UserBasic& user = db.user();
    const bool studiedYesterday = returnIfValue(db, ConditionValue::daysSincePreviousStudyDay, today) == 1;
    // A gap starts again at 1, as today counts itself.
    user.dayCount = studiedYesterday ? user.dayCount + 1 : 1;
    if (user.dayCount < UserBasic::streakLength)
        return award::RestDay{UserBasic::streakLength - user.dayCount};
    user.dayCount = 0;
    ++user.dayCountCount;
    return award::LastDay{};
}

} // namespace

Awards concludeStudy(Database& db, Moment moment, QDate today)
{
    const std::optional<AwardItem> streakItem = advanceStreak(db, today);
    // Needed on repeat studies too, since the caller's own changes to the user are stored here.
    db.save(db.user());
    Awards awards = checkPrizes(db, moment, today);
    if (streakItem)
        awards.insert(awards.begin(), *streakItem);
    return awards;
}

} // namespace torvela
