// The table modules of the master file.
#pragma once

#include "dbUtil/tables/charaMaster.h"
#include "dbUtil/tables/drillMaster.h"
#include "dbUtil/tables/kyokaMaster.h"
#include "dbUtil/tables/movieMaster.h"
#include "dbUtil/tables/oneWordMaster.h"
#include "dbUtil/tables/rewardConMaster.h"
#include "dbUtil/tables/rewardMaster.h"
#include "dbUtil/tables/testMaster.h"
#include "dbUtil/tables/updateConfMaster.h"
