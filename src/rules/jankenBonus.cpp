/*
 * Draws the battle's outcome, derives the app's hand from it, adds the food and rebuilds the
 * pop-up chain.
 */
#include "rules/jankenBonus.h"

namespace torvela {

JankenOutcome drawJankenOutcome(const Draw& draw)
{
    // Gives 4 in 10 wins, 2 draws and 4 losses.
    const int number = draw(1, 10);
    if (number <= 4)
        return JankenOutcome::win;
    return number <= 6 ? JankenOutcome::draw : JankenOutcome::loss;
}

Hand appHand(Hand childHand, JankenOutcome outcome)
{
    if (outcome == JankenOutcome::draw)
        return childHand;
    constexpr int handCount = 3;
    // A hand beats the next one: for rock (0), a win needs scissors (1) and a loss paper (2).
    const int steps = outcome == JankenOutcome::win ? 1 : handCount - 1;
    return static_cast<Hand>((static_cast<int>(childHand) + steps) % handCount);
}

void addJankenFood(Database& db, JankenOutcome outcome)
{
    db.user().getFood += static_cast<int>(outcome);
    db.save(db.user());
}

Awards afterJanken(const Awards& awards, JankenOutcome outcome)
{
    Awards rest{award::JankenResult{outcome}};
    // Drops the day items, so the battle isn't offered again.
    for (const AwardItem& item : awards)
        if (std::holds_alternative<award::Prizes>(item))
            rest.push_back(item);
    return rest;
}

} // namespace torvela
