// The prize pop-up chain: one pop-up an award item, with the janken bonus in its midst.
#pragma once

#include "control/scene.h"

namespace torvela {

struct PrizeChain {
    std::optional<Route> nextPage; ///< without one the scene stays and the lock opens
    Awards items;
};

/// Announces the items, and then goes on; without items it goes on at once.
void makePrizePopUpWindow(Scene& scene, const PrizeChain& chain);

/// Announces the awards after a delay and stays on the scene. Without awards the lock opens at once.
void announceAfter(Scene& scene, int delay, const Awards& awards);

} // namespace torvela
