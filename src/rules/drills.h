// The current user's drills: how they are listed, the end of a run, and the praise for its score.
#pragma once

#include "dbUtil/database.h"
#include "rules/awards.h"
#include "rules/draw.h"

#include <QDate>

namespace torvela {

/// A row of the drill list, and the `master` that the drill road passes along.
struct DrillEntry {
    int no = 0; ///< its place among the grade's drills, hidden ones counted
    QString title;
    QString bookTitle;
    bool isGet = false;
    bool hasRecord = false;
    QString note;       ///< the last score, or the hint on how to earn it
    DrillMaster detail; ///< of an earned drill, with at least one question
};

/// Leaves out the hidden drills not yet earned, and those that lack a name or questions.
std::vector<DrillEntry> drillEntries(const Database& db);

/// The reward ids of the user's drills that the master data lack, or give no questions.
std::vector<int> earnedDrillsWithoutQuestions(const Database& db);

/// Writes all that a finished run changes, as one.
Awards finishDrill(Database& db, const DrillEntry& drill, const Marks& marks, QDate today);

int countRight(const Marks& marks);

QString drawPraise(const Marks& marks, const Draw& draw);

} // namespace torvela
