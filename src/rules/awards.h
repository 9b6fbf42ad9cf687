// What an event has earned, as the items of the prize pop-up chain, and what each pop-up says.
#pragma once

#include "dbUtil/masterRecords.h"

#include <QString>

#include <variant>
#include <vector>

namespace torvela {

/// Each is worth its number in food.
enum class JankenOutcome { loss = 1, draw, win };

namespace award {

/// The day's first study, with the bonus still ahead.
struct RestDay {
    int daysToGo = 0;
};

/// The third study day in a row: the janken item.
struct LastDay {};

struct JankenResult {
    JankenOutcome outcome = JankenOutcome::loss;
};

struct Prize {
    QString title;
    QString ifText;
};

/// One or more prizes of a kind from `room` to `drill`.
struct Prizes {
    PrizeKind kind = PrizeKind::room;
    std::vector<Prize> won;
};

} // namespace award

using AwardItem = std::variant<award::RestDay, award::LastDay, award::JankenResult, award::Prizes>;

/// In the order in which they are announced.
using Awards = std::vector<AwardItem>;

struct AwardPopUp {
    QString text;
    bool enlarged = false; ///< the text is 1.3 times the usual size
    QString closeLabel;
    bool fanfare = true;       ///< opens with `pop2` rather than `pop1`
    bool opensJanken = false;  ///< its close button starts the battle
    bool offersDrills = false; ///< it has the second button, to the drill list
};

AwardPopUp popUpFor(const AwardItem& item, const QString& petName);

} // namespace torvela
