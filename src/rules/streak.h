// What every study event ends in: the study day, the streak of such days, and the prize check.
#pragma once

#include "dbUtil/database.h"
#include "rules/awards.h"

#include <QDate>

namespace torvela {

/// Marks today as studied, saves the user's row with all that the caller has changed in it, and checks the
/// moment's prizes. On the day's first study the awards begin with the streak's item.
Awards concludeStudy(Database& db, Moment moment, QDate today);

} // namespace torvela
