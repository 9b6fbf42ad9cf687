// The working copies of the records. Screens read these and never the files.
#pragma once

#include "dbUtil/masterRecords.h"
#include "dbUtil/userRecords.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <vector>

namespace torvela {

/// `mDB`. Its grade tables hold the current grade's rows. Any list may be empty.
struct MasterCache {
    UpdateConfMaster updateConfMaster;
    std::vector<KyokaMaster> kyokaMaster; ///< ids within 1 to 4
    std::vector<CharaMaster> charaMaster; ///< ids within 1 to 6
    std::vector<OneWordMaster> oneWordMaster;
    std::map<int, std::map<int, RewardMaster>> rewardMaster; ///< by `charaId`, then by `rewardId`
    std::vector<RewardConMaster> rewardConMaster;
    std::vector<DrillMaster> drillMaster;
    std::vector<MovieMaster> movieMaster;
    std::vector<TestMaster> testMaster;
};

/// `cDB`. The lists are deques, so that an append moves no record that a screen holds.
struct UserCache {
    // The current grade's slots; all empty until a grade is entered.
    std::array<UserBasic, slotCount> userBasic;
    std::array<UserLocalNotification, slotCount> userLocalNotification;
    std::deque<UserIndex> userIndex;

    // The chosen user's records.
    std::deque<UserTest> userTest;
    std::deque<UserDrill> userDrill;
    std::deque<UserPrize> userPrize;
    std::deque<UserCalender> userCalender;
    std::deque<UserMovie> userMovie;
};

/// `cDB2`.
struct AppCache {
    AllUserBackUp allUserBackUp;
};

/// The first record of the list that passes the test, or null.
template <class List, class Test>
auto* findRecord(List& list, Test test)
{
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : &*found;
}

/// The first record of the list with that value in the field, or null.
template <class List, class Record, class Value>
auto* findRecord(List& list, Value Record::*field, const Value& value)
{
    return findRecord(list, [&](const Record& record) { return record.*field == value; });
}

} // namespace torvela
