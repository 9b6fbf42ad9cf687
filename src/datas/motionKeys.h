// The keys of a pet's ten motions, which name their files: the app reads them by these, the baker writes
// them.
#pragma once

#include <array>

namespace torvela {

/// In the catalogue's order: the five base motions (idle, eat, study, right answer, wrong answer), then the
/// skills 1 to 5.
inline constexpr std::array<const char*, 10> motionKeys{"_1_1", "_2_1", "_3_1", "_4_1", "_4_2",
                                                        "_5_1", "_5_2", "_5_3", "_5_4", "_5_5"};
inline constexpr int baseMotionCount = 5;

} // namespace torvela
