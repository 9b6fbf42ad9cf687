// Runs the jobs whose outputs are out of date, on all cores.
#pragma once

#include "bake/job.h"

namespace torvela::bake {

/// Brings `folder` in line with the jobs, and removes what an earlier bake made there and no job makes now.
/// With `only`, runs just the jobs that have that text in their source or an output. Throws the first
/// failure.
void runJobs(const Jobs& jobs, const QDir& folder, const QString& only);

} // namespace torvela::bake
