// How much room the file system of a folder has left.
#pragma once

#include <QString>

namespace torvela {

/// Whether the file system of the folder is out of room: under a mebibyte free, or no free file entries left.
bool isOutOfRoom(const QString& folder);

} // namespace torvela
