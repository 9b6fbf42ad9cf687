// The janken bonus. Its outcome is drawn first, and the app's hand follows from the child's.
#pragma once

#include "dbUtil/database.h"
#include "rules/awards.h"
#include "rules/draw.h"

namespace torvela {

/// In their order on the screen. Each beats the next, and the last the first.
enum class Hand { rock, scissors, paper };

JankenOutcome drawJankenOutcome(const Draw& draw);

Hand appHand(Hand childHand, JankenOutcome outcome);

void addJankenFood(Database& db, JankenOutcome outcome);

/// What is left to announce after the battle: its result, then the prizes.
Awards afterJanken(const Awards& awards, JankenOutcome outcome);

} // namespace torvela
