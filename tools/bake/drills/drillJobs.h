// The question pictures of the drills: images/drill/<grade>/<grade>_<subject>_<stage>_<question>.png.
#pragma once

#include "bake/svg/library.h"

namespace torvela::bake {

Jobs drillJobs(const Sources& sources, Library& library);

} // namespace torvela::bake
