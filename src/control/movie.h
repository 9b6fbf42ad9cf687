// The movie playback procedure, which the lesson screens and the movie list share.
#pragma once

#include "control/scene.h"

namespace torvela {

/// To be called under a press's hold of the lock, once its click has ended.
///
/// If there is a network, `recordStep` runs at once. `endStep` runs when the movie is over or was closed, and
/// must see to it that the lock opens. A movie that fails to play or download shows the no-internet pop-up
/// first, and `endStep` runs once that has been closed. Any failure before that, of the network or of the
/// service, shows the pop-up instead, which opens the lock.
void playMovie(Scene& scene, const QString& identifier, const Action& recordStep, Action endStep);

} // namespace torvela
