// The records of "master.sqlite": one struct a table, with the fields in column order and named as the
// columns.
#pragma once

#include <QString>

#include <vector>

namespace torvela {

inline constexpr int gradeCount = 6;
inline constexpr int petCount = 6;
inline constexpr int subjectCount = 4;
inline constexpr int minButtons = 2;
inline constexpr int maxButtons = 4;

/// A pet kind, with the name that it is offered under.
struct CharaMaster {
    int id = 0;
    QString name;
};

/// A subject.
struct KyokaMaster {
    int id = 0;
    QString name;
};

/// One line that a pet says.
struct OneWordMaster {
    static constexpr int absenceLevel = 98;
    static constexpr int hungryLevel = 99;

    int id = 0;
    int charaId = 0;
    int level = 0; ///< the pet level from which it is said, or one of the two above
    QString word;  ///< may hold "userName" and "charaName"
};

/// An entry of a grade's movie list.
struct MovieMaster {
    int id = 0;
    int no = 0;
    int kyokaId = 0; ///< 1 to 4 a subject, 5 science and social studies together, 6 English
    QString title;
    QString url; ///< the video's identifier, not an address
};

/// A lesson.
struct TestMaster {
    int id = 0;
    int kyokaId = 0;
    int no = 0;         ///< place within the subject
    int titleNo = 0;    ///< place within the grade's course
    int targetTime = 0; ///< minutes
    QString title;
    QString subTitle;
    QString movieUrl; ///< the video's identifier; "" without a movie
    int buttonNum = minButtons;
    int right = 1;
};

struct DrillQuestion {
    int targetTime = 0; ///< seconds
    int buttonType = 1;
    int buttonNum = minButtons;
    int right = 1;
};

/// A drill.
struct DrillMaster {
    int rewardId = 0;
    int kyokaId = 0;
    int stage = 0; ///< place within the subject
    std::vector<DrillQuestion> detail;
};

enum class PrizeKind { room = 1, secret, skill, title, drill, unannounced };

/// When a prize condition is tested.
enum class Moment { any = 0, feeding, answer, movie, drill };

/// What a prize condition tests.
enum class ConditionValue {
    foodEarned = 1,
    foodFed,
    lessonsAnswered,
    answersGiven,
    rightAtFirst,
    rightAtSomeTime,
    streaksCompleted,
    today,
    drillsDone,
    studyDays,
    moviesWatched,
    hungryFeedings,
    daysSincePreviousStudyDay,
    daysSinceFeeding,
    wrongThenWatched,
    wrongThenRight,
    daysSinceStudy,
};

enum class Comparison { lessThan = 1, atLeast, equal, notEqual };

/// A prize condition. A stored code may lie outside its enum; such a condition never holds.
struct RewardConMaster {
    int id = 0; ///< the prize's `rewardId`
    PrizeKind prizeId = PrizeKind::unannounced;
    int no = 0; ///< place within the kind and grade
    Moment whenValue = Moment::any;
    ConditionValue ifValue1 = ConditionValue::foodEarned;
    Comparison ifValue2 = Comparison::atLeast;
    QString ifValue3; ///< the threshold: a whole number, or month/day
    QString ifText;
    bool hidden = false;
};

/// A prize's name for one pet kind.
struct RewardMaster {
    int charaId = 0;
    int rewardId = 0;
    PrizeKind prizeId = PrizeKind::unannounced;
    int no = 0;
    QString title;
    QString bookTitle;
    QString url;
};

/// Which master data the file holds, where the server is, and how far an update from it has come.
struct UpdateConfMaster {
    int version = 0;
    QString urlName;
    QString filePass;
    QString loginId;
    QString loginPass;
    bool updateFlg = false;  ///< a newer master file is being fetched
    bool replaceFlg = false; ///< and has been unpacked
    QString appVersion;
};

} // namespace torvela
