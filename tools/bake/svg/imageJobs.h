// The pictures drawn in art/images.
#pragma once

#include "bake/svg/library.h"

namespace torvela::bake {

Jobs imageJobs(const Sources& sources, Library& library);

} // namespace torvela::bake
