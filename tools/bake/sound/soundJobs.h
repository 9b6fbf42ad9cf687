// Bakes each score of art/sound/ into an MP3 of the same name.
#pragma once

#include "bake/job.h"

namespace torvela::bake {

Jobs soundJobs(const Sources& sources);

} // namespace torvela::bake
