// A folder that must be its user's own and closed to everyone else, such as the documents: checked once, and
// held open so that the folder that was checked is the one that is locked and raised through.
#pragma once

#include <QString>

namespace torvela {

class OwnFolder {
public:
    /// Makes the folder for its owner alone where it is missing, and closes one of the user's own that others
    /// may enter. Throws StartError, naming the path and why, for a link, something else than a folder,
    /// another user's folder, or one that can't be closed.
    explicit OwnFolder(const QString& path);
    ~OwnFolder();
    Q_DISABLE_COPY_MOVE(OwnFolder)

    const QString& path() const { return m_path; }
    int descriptor() const { return m_descriptor; }
    /// The same for every path that leads to this folder.
    QString identity() const { return m_identity; }

private:
    void check();

    QString m_path;
    int m_descriptor = -1;
    QString m_identity;
};

} // namespace torvela
