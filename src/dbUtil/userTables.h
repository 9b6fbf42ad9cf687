// The table modules of the user files.
#pragma once

#include "dbUtil/tables/allUserBackUp.h"
#include "dbUtil/tables/userBasic.h"
#include "dbUtil/tables/userCalender.h"
#include "dbUtil/tables/userDrill.h"
#include "dbUtil/tables/userIndex.h"
#include "dbUtil/tables/userLocalNotification.h"
#include "dbUtil/tables/userMovie.h"
#include "dbUtil/tables/userPrize.h"
#include "dbUtil/tables/userTest.h"
