/*
 * Derives the pet's state and food from the user record, and runs a home visit on that record. A
 * touch goes through speak, which first checks for neglect and then prefers absence words to
 * hunger words, and those to ordinary ones. feed clears the hunger that an earlier speak noticed,
 * so the two depend on flags kept for the visit.
 */
#include "rules/petLife.h"

#include "base/dates.h"
#include "rules/conditionValues.h"
#include "rules/names.h"

#include <algorithm>
#include <utility>

namespace torvela {
namespace {

constexpr int hungryAfterDays = 10;
constexpr int absentAfterDays = 8;

/// Neither name is searched for the other's placeholder.
QString withNames(const QString& word, const UserBasic& user)
{
    // The child's name goes in last, by the join, so a pet named "userName" is not replaced in
    // turn.
    return word.split("userName").replaceInStrings("charaName", petName(user)).join(childName(user));
}

} // namespace

PetState petState(const UserBasic& user)
{
    if (user.charaLevel > 0)
        return PetState::hatched;
    return user.studyCount > 0 ? PetState::hatchPending : PetState::egg;
}

int foodLeft(const UserBasic& user)
{
    return std::max(user.getFood - user.feedFood, 0);
}

QString foodBadgeText(int food)
{
    return food > 99 ? "99+" : QString::number(food);
}

void PetVisit::hatch()
{
    // The constructor read the egg's level, so without this the hatched pet would lack its level 1
    // words for the rest of the visit.
    m_wordLevel = 1;
    m_db.user().charaLevel = 1;
    m_db.save(m_db.user());
}

std::optional<QString> PetVisit::speak(QDate today, const Draw& draw)
{
    noticeNeglect(today);
    if (m_forAWhileFlg) {
        const QStringList words = wordsOfLevels(OneWordMaster::absenceLevel, OneWordMaster::absenceLevel);
        return words.isEmpty() ? std::nullopt : std::optional(drawFrom(words, draw));
    }
    if (m_hungryFlg) {
        const QStringList words = wordsOfLevels(OneWordMaster::hungryLevel, OneWordMaster::hungryLevel);
        return words.isEmpty() ? std::nullopt : std::optional(words.last());
    }
    const QStringList words = wordsOfLevels(0, m_wordLevel);
    return words.isEmpty() ? std::nullopt : std::optional(withNames(drawFrom(words, draw), m_db.user()));
}

bool PetVisit::feed(QDate today)
{
    UserBasic& user = m_db.user();
    if (foodLeft(user) == 0)
        return false;
    // Hunger is counted only if a touch has noticed it before this feeding.
    if (std::exchange(m_hungryFlg, false))
        ++user.hungryCount;
    ++user.feedFood;
    user.lastFeedDate = dateText(today);
    m_db.save(user);
    return true;
}

void PetVisit::noticeNeglect(QDate today)
{
    // The first touch passes because m_today starts as a null date; later touches on the same day
    // stop here.
    if (std::exchange(m_today, today) == today)
        return;
    m_hungryFlg |= returnIfValue(m_db, ConditionValue::daysSinceFeeding, today) >= hungryAfterDays;
    m_forAWhileFlg |= returnIfValue(m_db, ConditionValue::daysSinceStudy, today) >= absentAfterDays;
}

QStringList PetVisit::wordsOfLevels(int lowest, int highest) const
{
    QStringList words;
    for (const OneWordMaster& line : m_db.mDB.oneWordMaster)
        if (line.charaId == m_db.user().charaId && line.level >= lowest && line.level <= highest)
            words << line.word;
    return words;
}

} // namespace torvela
