// The prize check: which prizes the current user has just earned.
#pragma once

#include "dbUtil/database.h"
#include "rules/awards.h"

#include <QDate>

namespace torvela {

bool isEarned(const Database& db, int rewardId);

/// Records every prize of the moment whose condition now holds, and gives those that are to be announced.
Awards checkPrizes(Database& db, Moment moment, QDate today);

} // namespace torvela
