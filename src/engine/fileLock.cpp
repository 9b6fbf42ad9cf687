/*
 * Takes an exclusive flock when constructed and keeps it by keeping the descriptor open, until the
 * destructor closes it.
 */
#include "engine/fileLock.h"

#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace torvela {

// O_CREAT is left out for a folder, which can't be opened with it. The lock counts as not held
// both when the open fails and when another holder has it.
FileLock::FileLock(const QString& path)
    : m_descriptor(open(QFile::encodeName(path).constData(),
                        O_RDONLY | O_CLOEXEC | (QFileInfo(path).isDir() ? 0 : O_CREAT), S_IRUSR | S_IWUSR)),
      m_held(m_descriptor >= 0 && flock(m_descriptor, LOCK_EX | LOCK_NB) == 0)
{
}

FileLock::~FileLock()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

} // namespace torvela
