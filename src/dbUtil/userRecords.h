// The records of the seven user files: one struct a table, with the fields named as the columns. A load
// brings every field into the range given here. Dates are date texts (base/dates.h) and may be unreadable.
#pragma once

#include "dbUtil/masterRecords.h"

#include <QString>

#include <optional>
#include <vector>

namespace torvela {

inline constexpr int slotCount = 3;

enum class Honorific { none, kun, chan };

/// A user slot. A new record holds the default row.
struct UserBasic {
    static constexpr int streakLength = 3;

    int id = 0; ///< the slot
    QString userName = "なまえ";
    Honorific userPrefix = Honorific::none;
    int charaId = 0; ///< 1 to 6; 0 marks an empty slot
    QString charaName;
    int titleId = 0;  ///< `no` of the chosen title; 0 none
    int roomId = 0;   ///< `no` of the chosen room; 0 the standard room
    int dayCount = 0; ///< days of the current streak, 0 to 2
    int studyCount = 0;
    int getFood = 0;
    int feedFood = 0;
    QString lastFeedDate;
    int hungryCount = 0;
    int dayCountCount = 0; ///< completed streaks
    int charaLevel = 0;    ///< 0 an egg

    bool hasPet() const { return charaId != 0; }
    bool operator==(const UserBasic&) const = default;
};

/// A slot's daily reminder. A new record holds the default row.
struct UserLocalNotification {
    int id = 0; ///< the slot
    int userId = 0;
    std::optional<int> soundId;
    int hourValue = 12; ///< 1 to 24
    int minValue = 0;   ///< 0 to 59
    bool active = false;
};

/// A progress marker: the last lesson that a slot answered in a subject, or in the whole grade.
struct UserIndex {
    static constexpr int wholeGrade = 0;

    int id = 0;
    int userId = 0;
    int testType = 1;
    int kyoka = wholeGrade;
    int level = 0;
    int no = 0; ///< the lesson's `no`, or its `titleNo` for the whole grade; 0 before the first answer
};

/// A study day.
struct UserCalender {
    int id = 0;
    QString dateValue;
};

/// The marks of a drill run, one a question: 1 right, 0 wrong.
using Marks = std::vector<int>;

/// The last finished run of a drill.
struct UserDrill {
    int id = 0;
    int rewardId = 0;
    int howMany = 0;
    QString dateValue;
    Marks result;
};

/// The plays of one entry of the movie list.
struct UserMovie {
    int movieId = 0;
    QString dateValue;
    int howMany = 0;
};

/// An earned prize.
struct UserPrize {
    int rewardId = 0;
    PrizeKind prizeId = PrizeKind::unannounced;
    int no = 0;
    QString ifText;
};

enum class Answer { none, right, wrong };

/// A lesson that has been answered, or whose movie has been played.
struct UserTest {
    int id = 0;
    int kyokaId = 0;
    int no = 0;
    Answer firstResult = Answer::none;
    Answer result = Answer::none; ///< the latest retry
    int timeValue = 0;            ///< milliseconds studied before the first answer
    bool movie = false;
    QString dateValue;
    int howMany = 0;

    bool isAnswered() const { return firstResult != Answer::none; }
};

/// The one app-wide record.
struct AllUserBackUp {
    int id = 1;
    QString appName;
    QString restoreCode;
    bool backUpFlg = false;
    QString makeBackUpDate;
    QString inputRestoreCode;
    bool restoreFlg = false;
    QString doRestoreDate;
    int selectedGakunenn = 0; ///< 1 to 6; 0 none
    bool startUpFlg = true;
    int activeUser = 0; ///< slots with a pet, over all grades
};

} // namespace torvela
