// The three kinds of database file: their names, their tables, and whether a given file is one of them.
#pragma once

#include "dbUtil/statements.h"

#include <QStringList>

#include <vector>

namespace torvela {

enum class FileKind { master, grade, allCustom };

inline constexpr auto masterFileName = "master.sqlite";
inline constexpr auto allCustomFileName = "allCustom.sqlite";
QString gradeFileName(int gakunenn);
/// The seven files that a backup carries, in its order.
QStringList userFileNames();

/// A master file from the server, waiting to be swapped in. `gakunenn` is 0 to 6.
QString serverMasterFileName(int gakunenn);

/// In the order of their creation.
std::vector<TableLayout> tablesOf(FileKind kind);

/// Creates those of the kind's tables that the file lacks.
void createTables(Connection& db, FileKind kind);

/// Whether those of the kind's tables that the open file has are plain tables with our columns.
bool hasOurColumns(Connection& db, FileKind kind);

/// Examines a file that is to replace one of ours: it is a database, not empty, passes the integrity check
/// and has our columns. A user file may lack tables; a master file has them all, and its configuration row
/// with an app version that reads as numbers.
bool isSoundFile(const QString& path, FileKind kind);

} // namespace torvela
