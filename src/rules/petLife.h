// The pet at home: its state, its food, its hunger and what it says.
#pragma once

#include "dbUtil/database.h"
#include "rules/draw.h"

#include <QDate>

namespace torvela {

enum class PetState { egg, hatchPending, hatched };

PetState petState(const UserBasic& user);

int foodLeft(const UserBasic& user);

/// The number on the feed button, or "99+".
QString foodBadgeText(int food);

/// One visit of the home screen. Hunger and a long absence are noticed only by a touch during it.
class PetVisit {
public:
    explicit PetVisit(Database& db) : m_db(db), m_wordLevel(db.user().charaLevel) {}

    void hatch();

    /// The pet's answer to a touch. Nothing when it has no word for the occasion.
    std::optional<QString> speak(QDate today, const Draw& draw);

    /// Feeds one piece; false without food. The prize check of `Moment::feeding` follows once it is eaten.
    bool feed(QDate today);

private:
    void noticeNeglect(QDate today);
    QStringList wordsOfLevels(int lowest, int highest) const;

    Database& m_db;
    int m_wordLevel; ///< a skill learnt during the visit brings its words from the next visit on
    bool m_hungryFlg = false;
    bool m_forAWhileFlg = false;
    QDate m_today; ///< when hunger and absence were last looked at
};

} // namespace torvela
