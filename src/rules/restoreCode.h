// Restore codes, and the fields of the app-wide record that keep them.
//
// A full code is a prefix such as "1.0_" and ten characters. The adult sees and types only the ten.
#pragma once

#include "dbUtil/database.h"

namespace torvela {

inline constexpr auto earlierAppPrefix = "3.0_";

/// From the version in the master file. Nothing when that is no version: it would go into paths.
std::optional<QString> codePrefix(const Database& db);

/// Ten characters from a secure random source.
QString drawCode();

/// What the adult is told about a code that can't be used; nothing when it passes.
std::optional<QString> codeFault(const QString& typed, bool appIsChosen = true);

/// The last backup's code and date, or that there is none.
QString madeCodeLabel(const AllUserBackUp& record);

/// Removes the archive of a full code. A restored file can hold any text as a code, so only a bare name of
/// the code's form is followed.
void removeArchive(const Database& db, const QString& code);

// Each removes the archive, empties the flag, the code and the date, and saves the record.
void clearBackUp(Database& db);
void clearRestore(Database& db);

} // namespace torvela
