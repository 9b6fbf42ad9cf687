// The seventeen values of a user's records that prize conditions test.
#pragma once

#include "dbUtil/database.h"

#include <QDate>

namespace torvela {

/// The current user's value. Nothing for `today`, which is a text, and for a code that names no value. Day
/// counts are whole calendar days, and 0 where a date is missing or unreadable.
std::optional<int> returnIfValue(const Database& db, ConditionValue value, QDate date);

/// The value `lessonsAnswered`, which needs no date.
int countAnswered(const Database& db);

/// A condition that can't be judged never holds.
bool holds(const RewardConMaster& condition, const Database& db, QDate today);

/// How far `amount` is from the condition's threshold, and at least 1. Nothing when that is no number.
std::optional<int> stillNeeded(const RewardConMaster& condition, int amount);

} // namespace torvela
