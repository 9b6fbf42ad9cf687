// A lock between processes on a file or folder. The system lifts it when its holder ends, however it ends.
#pragma once

#include <QString>

namespace torvela {

class FileLock {
public:
    /// Does not wait. A missing file is made.
    explicit FileLock(const QString& path);
    ~FileLock();
    Q_DISABLE_COPY_MOVE(FileLock)

    bool isHeld() const { return m_held; }

private:
    int m_descriptor;
    bool m_held;
};

} // namespace torvela
