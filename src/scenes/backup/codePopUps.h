// The two pop-ups in which an adult types a restore code. Only a code that passes the checks leaves them.
#pragma once

#include "control/scene.h"

namespace torvela {

/// Closes itself, and opens the lock, when a code has been accepted.
void askForCode(Scene& scene, const QString& code, const std::function<void(const QString& code)>& accepted);

/// Also asks which grade's app made the backup. It stays open, with the lock held for `accepted`.
void askForEarlierCode(Scene& scene, const std::function<void(int gakunenn, const QString& code)>& accepted);

} // namespace torvela
