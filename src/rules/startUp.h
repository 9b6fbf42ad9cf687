// What every launch does to the files before the first screen, and the grade that it opens.
#pragma once

#include "dbUtil/database.h"

namespace torvela {

/// Creates and seeds what is missing, clears what a killed run left unfinished, rebuilds the masters after an
/// app update and settles an interrupted master update.
void runStartUpSteps(Database& db, const QString& versionFileName);

/// Enters the grade that was in use last. False when there is none, or its records can't be read.
bool enterSavedGrade(Database& db);

/// Stores the grade that the next start opens; 0 for the grade screen.
void saveGrade(Database& db, int gakunenn);

/// The alert that tells the adult of the user files that had to be set aside.
inline constexpr auto damageAlertTitle = "データの読み込みエラー";
QString damageAlertMessage(const std::vector<DamagedFile>& files);

} // namespace torvela
