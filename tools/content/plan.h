// The frame that the content fills: how many prizes, drills and movies there are. Children's records name
// them by id, so none may come or go.
#pragma once

#include "dbUtil/masterRecords.h"

#include <array>

namespace torvela::content {

/// With its brackets, a name of this length fills a line of the award pop-up.
inline constexpr int longestPrizeName = 13;

/// The ids that the prizes of one kind take.
struct PrizeRange {
    PrizeKind kind;
    int firstId;
    int count;

    int id(int no) const { return firstId + no - 1; }
    RewardMaster name(int charaId, int no, const QString& title) const
    {
        return {charaId, id(no), kind, no, title};
    }
};

inline constexpr PrizeRange roomPrizes{PrizeKind::room, 1, 5};
inline constexpr PrizeRange secretPrizes{PrizeKind::secret, 6, 30};
inline constexpr PrizeRange skillPrizes{PrizeKind::skill, 36, 5};
inline constexpr PrizeRange titlePrizes{PrizeKind::title, 41, 30};

/// The kinds that a pet's own file names, by their section there and in prizes.txt.
inline constexpr std::array<std::pair<const char*, PrizeRange>, 3> petPrizes{
    {{"rooms", roomPrizes}, {"secrets", secretPrizes}, {"skills", skillPrizes}}};

PrizeRange drillPrizes(int grade);

struct DrillPlace {
    int kyokaId;
    int seconds;
};

std::vector<DrillPlace> drillPlan(int grade);

/// The subjects of a grade's movie list, in order.
std::vector<int> moviePlan(int grade);

} // namespace torvela::content
