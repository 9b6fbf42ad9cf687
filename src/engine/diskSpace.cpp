#include "engine/diskSpace.h"

#include <QFile>

#include <sys/statvfs.h>

namespace torvela {

bool isOutOfRoom(const QString& folder)
{
    constexpr unsigned long long leastRoom = 1 << 20;
    struct statvfs room {};
    if (statvfs(QFile::encodeName(folder).constData(), &room) != 0)
        return false;
    // Some file systems have no file entries to count, and give none as their total.
    const bool noEntries = room.f_files > 0 && room.f_favail == 0;
    return noEntries || static_cast<unsigned long long>(room.f_bavail) * room.f_frsize < leastRoom;
}

} // namespace torvela
