// The animations of art/effects, whose parts all show one cell of a drawn picture: the spinner and the
// clouds.
#pragma once

#include "bake/job.h"
#include "engine/animation.h"

namespace torvela::bake {

AnimationRecord readEffect(const QString& source, const QString& text);

Jobs effectJobs(const Sources& sources);

} // namespace torvela::bake
