// The scene rows' measures, taken once in a fresh process and again after a movie has played in it.
#pragma once

#include "bench/measure.h"
#include "control/routes.h"
#include "engine/clock.h"

namespace torvela::bench {

constexpr int frameMs = 1000 / Clock::ticksPerSecond;

constexpr double sceneTarget = 100;
constexpr double petFrameTarget = 8;
constexpr double scrollFrameTarget = frameMs;

/// The scene built and painted for the first child of the grade, newly launched.
double sceneMs(int gakunenn, const Route& route);
/// A frame of that child's pet in its room, painted whole: the median of two seconds'.
double petFrameMs(int gakunenn);
/// A frame of the longest lesson list under a moving finger: the median of two seconds'.
double scrollFrameMs(int gakunenn);

} // namespace torvela::bench
