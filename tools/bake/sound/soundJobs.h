// Bakes each score of art/sound/ into an MP3 of the same name, and the reminder's also into a WAV.
#pragma once

#include "bake/job.h"

namespace torvela::bake {

Jobs soundJobs(const Sources& sources);

} // namespace torvela::bake
