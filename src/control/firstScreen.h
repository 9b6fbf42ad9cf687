// The end of start-up, which a finished restore runs again.
#pragma once

#include "control/scene.h"

namespace torvela {

/// Opens the grade screen, or, a second later, the user screen of the grade that was in use last.
void loaded(Scene& scene);

} // namespace torvela
