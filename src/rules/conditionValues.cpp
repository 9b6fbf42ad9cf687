/*
 * Evaluates prize conditions against the current user's records. `holds` gets the left side from
 * `returnIfValue` and the right side from `numberThreshold`, then compares them as numbers, or by
 * the date rule if either is not a number. `stillNeeded` reads the same threshold for the hints.
 * Nothing here writes to the database, and the current date is passed in by the caller.
 */
#include "rules/conditionValues.h"

#include "base/dates.h"

#include <algorithm>

namespace torvela {
namespace {

// `test` may be a lambda or a pointer to a member of `UserTest`, since `count_if` calls it through
// `std::invoke`.
template <class Test>
int countLessons(const Database& db, Test test)
{
    return static_cast<int>(std::ranges::count_if(db.cDB.userTest, test));
}

int daysSince(const QString& text, QDate today)
{
    // An unreadable date is replaced by today, which makes the distance 0. A date after `today`
    // gives a negative number.
    return static_cast<int>(parseDate(text).value_or(today).daysTo(today));
}

/// `back` is 1 for the last study day, 2 for the one before it.
int daysSinceStudyDay(const Database& db, std::size_t back, QDate today)
{
    const auto& days = db.cDB.userCalender;
    // The size is compared first because the subtraction is unsigned and would wrap. With a single
    // study day, `back` 2 gives 0.
    return days.size() < back ? 0 : daysSince(days[days.size() - back].dateValue, today);
}

int daysUnfed(const Database& db, QDate today)
{
    if (db.cDB.userCalender.empty())
        return 0;
    const QString& fed = db.user().lastFeedDate;
    // A pet without a readable feeding date is counted as unfed since the first study day.
    return daysSince(parseDate(fed) ? fed : db.cDB.userCalender.front().dateValue, today);
}

std::optional<int> numberThreshold(const RewardConMaster& condition)
{
    bool isNumber = false;
    // The whole text has to be a number: "30" passes, while "3/5" fails and is left to the date
    // rule in `holds`.
    const int threshold = condition.ifValue3.toInt(&isNumber);
    return isNumber ? std::optional(threshold) : std::nullopt;
}

bool compareNumbers(int value, Comparison comparison, int threshold)
{
    switch (comparison) {
    case Comparison::lessThan: return value < threshold;
    case Comparison::atLeast: return value >= threshold;
    case Comparison::equal: return value == threshold;
    case Comparison::notEqual: return value != threshold;
    }
    // Reached when the master data hold a comparison code outside the four, so such a condition
    // fails.
    return false;
}

} // namespace

std::optional<int> returnIfValue(const Database& db, ConditionValue value, QDate date)
{
    using enum ConditionValue;
    using enum Answer;
    const UserBasic& user = db.user();
    switch (value) {
    case foodEarned: return user.getFood;
    case foodFed: return user.feedFood;
    case lessonsAnswered: return countAnswered(db);
    case answersGiven: return user.studyCount;
    case rightAtFirst: return countLessons(db, [](const UserTest& r) { return r.firstResult == right; });
    case rightAtSomeTime:
        // A lesson right both times is still one record and counts once.
        return countLessons(db,
                            [](const UserTest& r) { return r.firstResult == right || r.result == right; });
    case streaksCompleted: return user.dayCountCount;
    case drillsDone: return db.cDB.userDrill.size();
    case studyDays: return db.cDB.userCalender.size();
    case moviesWatched: return countLessons(db, &UserTest::movie);
    case hungryFeedings: return user.hungryCount;
    case daysSincePreviousStudyDay: return daysSinceStudyDay(db, 2, date);
    case daysSinceFeeding: return daysUnfed(db, date);
    case wrongThenWatched:
        return countLessons(db, [](const UserTest& r) { return r.firstResult == wrong && r.movie; });
    case wrongThenRight:
        return countLessons(db,
                            [](const UserTest& r) { return r.firstResult == wrong && r.result == right; });
    case daysSinceStudy: return daysSinceStudyDay(db, 1, date);
    default: return std::nullopt;
    }
}

int countAnswered(const Database& db)
{
    return countLessons(db, &UserTest::isAnswered);
}

bool holds(const RewardConMaster& condition, const Database& db, QDate today)
{
    const std::optional<int> value = returnIfValue(db, condition.ifValue1, today);
    const std::optional<int> threshold = numberThreshold(condition);
    if (value && threshold)
        return compareNumbers(*value, condition.ifValue2, *threshold);

    // A date on either side: it equals only the same date, and is neither less nor more than anything.
    const bool valueIsDate = condition.ifValue1 == ConditionValue::today;
    // Gives up if the left side is neither a number nor today's date, or the right side is neither
    // a number nor a text with a slash.
    if ((!value && !valueIsDate) || (!threshold && !condition.ifValue3.contains('/')))
        return false;
    // Compared as text without leading zeros, so "3/5" can match and "03/05" can't.
    const bool same = valueIsDate && condition.ifValue3 == today.toString(u"M/d");
    // Exactly one of `equal` and `notEqual` holds here, and the order comparisons fail. A number
    // set against a date is not the same, so `notEqual` holds.
    return condition.ifValue2 == (same ? Comparison::equal : Comparison::notEqual);
}

std::optional<int> stillNeeded(const RewardConMaster& condition, int amount)
{
    const std::optional<int> threshold = numberThreshold(condition);
    if (!threshold)
        return std::nullopt;
    // With threshold 30, an amount of 28 gives 2, and 30 or more gives 1, so a hint never asks for
    // zero or less.
    return *threshold > amount ? *threshold - amount : 1;
}

} // namespace torvela
