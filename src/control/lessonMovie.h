// A lesson's explanation movie, with the records it changes and the prizes it may bring.
#pragma once

#include "control/scene.h"

namespace torvela {

/// Called with the lock held. `food`, where given, is used up by the first run that finds a network.
void playLessonMovie(Scene& scene, const TestMaster& lesson, MovieFood* food = nullptr);

} // namespace torvela
