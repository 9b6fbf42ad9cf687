/*
 * Makes or opens a folder and proves that it is the user's own before anyone uses it. The
 * constructor opens it without following a link, and check() then judges owner and mode through
 * the descriptor, not the path, so that both speak of the same folder. A failure is thrown as
 * StartError; otherwise the descriptor stays open until the destructor.
 */
#include "engine/ownFolder.h"

#include "base/config.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace torvela {
namespace {

constexpr mode_t openToOthers = S_IRWXG | S_IRWXO;

[[noreturn]] void refuse(const QString& path, const QString& why, const QString& shownWhy)
{
    throw StartError("the documents folder " + path + " " + why, StartError::Subject::documentsNotOwn, path,
                     shownWhy);
}

[[noreturn]] void cantWrite(const QString& path, int error)
{
    throw StartError("can't make or open the documents folder " + path + ": " + std::strerror(error),
                     StartError::Subject::documentsFolder, path);
}

} // namespace

// cleanPath also drops a trailing slash, with which the system would follow a link in spite of
// O_NOFOLLOW.
OwnFolder::OwnFolder(const QString& path) : m_path(QDir::cleanPath(QFileInfo(path).absoluteFilePath()))
{
    const QByteArray name = QFile::encodeName(m_path);
    // A link above the folder is the user's own choice; only the folder itself must be no link.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // The folder is closed to others from the moment it exists. One that is already there goes on
    // to be judged below.
    if (mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST)
        cantWrite(m_path, errno);
    m_descriptor = open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_descriptor < 0) {
        // lstat may overwrite errno, so it is saved first. The link is looked for before ENOTDIR
        // is, since opening a link this way can give that error too.
        const int error = errno;
        struct stat found {};
        if (lstat(name.constData(), &found) == 0 && S_ISLNK(found.st_mode))
            refuse(m_path, "is a link, and is not used", "フォルダではなく、リンクです。");
        if (error == ENOTDIR)
            refuse(m_path, "is not a folder", "フォルダではありません。");
        cantWrite(m_path, error);
    }

    // The destructor doesn't run for an object whose constructor throws, so the descriptor is
    // closed here.
    try {
        check();
    } catch (...) {
        close(m_descriptor);
        throw;
    }
}

void OwnFolder::check()
{
    struct stat folder {};
    if (fstat(m_descriptor, &folder) != 0)
        cantWrite(m_path, errno);
    // Root too: a folder that another user owns is theirs to change under the app.
    if (folder.st_uid != geteuid())
        refuse(m_path, "belongs to another user, and is not used", "ほかの利用者のフォルダです。");
    // The owner is checked before this, so that root doesn't change another user's folder. A mode
    // of 0755 becomes 0700; 07777 drops the file type bits that st_mode also carries.
    if ((folder.st_mode & openToOthers) != 0 &&
        fchmod(m_descriptor, folder.st_mode & ~openToOthers & 07777) != 0) {
        const int error = errno;
        refuse(m_path, QString("is open to other users and can't be closed: ") + std::strerror(error),
               "ほかの利用者が書き込めるのを、止められません。");
    }
    // Device 2049 and inode 6699 give "801-1a2b".
    m_identity = QString::number(folder.st_dev, 16) + '-' + QString::number(folder.st_ino, 16);
}

OwnFolder::~OwnFolder()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

} // namespace torvela
