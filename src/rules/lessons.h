// The current user's lessons: how they are listed, answering one, and opening its movie.
#pragma once

#include "dbUtil/database.h"
#include "rules/awards.h"

#include <QDate>

namespace torvela {

/// Whether the check question has been answered before, so that the lesson is now a retry.
bool isAnswered(const Database& db, const TestMaster& lesson);

/// A lesson as its subject's list shows it.
struct LessonRow {
    const TestMaster& lesson;
    bool answered = false;
    QString time;
    QString firstMark;
    QString latestMark;
};

std::vector<LessonRow> lessonRows(const Database& db, int kyoka);

struct LessonOutcome {
    Answer answer = Answer::wrong;
    int messageVariant = 1;      ///< 1 or 2: which message picture goes with the answer
    bool completesGrade = false; ///< it was the first answer to the last unanswered lesson
    Awards awards;
};

/// Writes all that an answer changes, as one. `button` counts from 1; a retry ignores `studyMs`.
LessonOutcome answerLesson(Database& db, const TestMaster& lesson, int button, int studyMs, QDate today);

enum class MovieFood { none, extra };

/// The record step of a lesson's movie, as one write. The extra food is for the first opening after a wrong
/// answer. Prizes are checked only if a record changed.
Awards openLessonMovie(Database& db, const TestMaster& lesson, MovieFood food, QDate today);

} // namespace torvela
