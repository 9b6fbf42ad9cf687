// What the whole app knows: its screen, its version and modes, and whose records it is working on.
#pragma once

#include "dbUtil/database.h"
#include "engine/box.h"
#include "engine/clock.h"

namespace torvela {

/// Timers or transitions that a scene change cancels. A name stored again replaces its entry.
using Stash = std::map<QString, Clock::Handle>;

struct AppState : Selection {
    const Box screen; ///< the whole content area
    const Box safeArea;
    const bool isAndroid = false;
    const bool debugMode = false;
    const bool isServer = true;
    const QString appVersion = TORVELA_VERSION;

    const double W = safeArea.w;
    const double H = safeArea.h;

    Stash timerStash;
    Stash transitionStash;
};

} // namespace torvela
