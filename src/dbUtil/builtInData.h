// The built-in master data, in the order of their rows. The build generates the definitions from content/.
#pragma once

#include "dbUtil/masterRecords.h"

#include <vector>

namespace torvela::builtIn {

std::vector<CharaMaster> pets();
std::vector<KyokaMaster> subjects();
std::vector<OneWordMaster> words();
std::vector<RewardMaster> prizeNames();

// `gakunenn` is 1 to 6.
std::vector<TestMaster> lessons(int gakunenn);
std::vector<DrillMaster> drills(int gakunenn);
std::vector<RewardConMaster> prizeConditions(int gakunenn);
std::vector<MovieMaster> movies(int gakunenn);

} // namespace torvela::builtIn
