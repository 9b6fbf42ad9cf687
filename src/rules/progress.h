// How far the current user has come: the progress markers, the next lesson and the subject counts.
#pragma once

#include "dbUtil/database.h"

#include <vector>

namespace torvela {

/// The user's marker of a subject, or of `UserIndex::wholeGrade`. It is made the first time it is asked for.
UserIndex& progressMarker(Database& db, int kyoka);

struct LessonOffer {
    const TestMaster* lesson = nullptr; ///< null only in a grade without lessons
    bool isFirst = false;               ///< the user has answered none yet
};

/// The lesson after the one answered last, in the grade's order; the first when there is none after it.
LessonOffer offerNextLesson(Database& db);

struct SubjectProgress {
    int kyoka = 0;
    int lessons = 0;
    int answered = 0;
};

struct GradeProgress {
    int lessonsLeft = 0;
    QString message;
    int stage = 1; ///< 1 to 4: the number of the pet's picture
    std::vector<SubjectProgress> subjects;
};

GradeProgress gradeProgress(const Database& db);

} // namespace torvela
