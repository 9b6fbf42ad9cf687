#include "engine/downloadFolder.h"

#include "base/log.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace torvela {
namespace {

/// The folder open by its descriptor, once it has been found to be private.
class OpenFolder {
public:
    enum class Making { no, yes };

    OpenFolder(const QString& path, Making making)
    {
        const QByteArray name = QFile::encodeName(path);
        if (making == Making::yes && mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST) {
            refuse(path, std::strerror(errno));
            return;
        }
        // Not even a link to a folder of the user's own: whoever could plant one could also swap it.
        m_descriptor = open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (m_descriptor < 0) {
            if (errno != ENOENT)
                refuse(path,
                       errno == ELOOP || errno == ENOTDIR ? "it is not a folder" : std::strerror(errno));
            return;
        }
        struct stat about {};
        if (fstat(m_descriptor, &about) != 0 || about.st_uid != geteuid())
            refuse(path, "it is not the user's own");
        else if ((about.st_mode & 07777) != S_IRWXU)
            refuse(path, "others may enter it");
    }

    ~OpenFolder()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }
    Q_DISABLE_COPY_MOVE(OpenFolder)

    /// -1 when the folder is missing or refused.
    int descriptor() const { return m_descriptor; }

private:
    void refuse(const QString& path, const QString& reason)
    {
        logError("won't use the download folder " + path + ": " + reason);
        if (m_descriptor >= 0)
            close(m_descriptor);
        m_descriptor = -1;
    }

    int m_descriptor = -1;
};

} // namespace

void DownloadFolder::empty() const
{
    const OpenFolder folder(m_path, OpenFolder::Making::no);
    if (folder.descriptor() < 0)
        return;
    // A listing of its own, since closedir closes the descriptor that it reads; and none for a program
    // started meanwhile.
    const int copy = fcntl(folder.descriptor(), F_DUPFD_CLOEXEC, 0);
    DIR* listing = copy < 0 ? nullptr : fdopendir(copy);
    if (listing == nullptr) {
        if (copy >= 0)
            close(copy);
        return;
    }
    // unlinkat removes a link itself, and leaves a folder, which the app never makes here.
    while (const dirent* entry = readdir(listing))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            unlinkat(folder.descriptor(), entry->d_name, 0);
    closedir(listing);
}

std::unique_ptr<QFile> DownloadFolder::create(const QString& name) const
{
    const OpenFolder folder(m_path, OpenFolder::Making::yes);
    if (folder.descriptor() < 0)
        return nullptr;
    const QByteArray file = QFile::encodeName(name);
    unlinkat(folder.descriptor(), file.constData(), 0);
    // Exclusive: were anything put there in the meantime, link or not, the download would not go into it.
    const int descriptor = openat(folder.descriptor(), file.constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    return adopt(descriptor, name, QIODevice::WriteOnly, "can't make ");
}

std::unique_ptr<QFile> DownloadFolder::open(const QString& name) const
{
    const OpenFolder folder(m_path, OpenFolder::Making::no);
    if (folder.descriptor() < 0)
        return nullptr;
    // Not blocking, so that a pipe planted there can't hold the app; a file reads the same either way.
    const int descriptor = openat(folder.descriptor(), QFile::encodeName(name).constData(),
                                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat about {};
    if (descriptor >= 0 && (fstat(descriptor, &about) != 0 || !S_ISREG(about.st_mode))) {
        close(descriptor);
        logError("won't read " + m_path + '/' + name + ": it is not a file");
        return nullptr;
    }
    return adopt(descriptor, name, QIODevice::ReadOnly, "can't read ");
}

std::unique_ptr<QFile> DownloadFolder::adopt(int descriptor, const QString& name, QIODevice::OpenMode mode,
                                             const char* failure) const
{
    const QString reason = std::strerror(errno); // before anything else may change it
    auto opened = std::make_unique<QFile>(m_path + '/' + name);
    if (descriptor < 0) {
        logError(failure + opened->fileName() + ": " + reason);
        return nullptr;
    }
    if (!opened->open(descriptor, mode, QFileDevice::AutoCloseHandle)) {
        logError(failure + opened->fileName() + ": " + opened->errorString());
        close(descriptor);
        return nullptr;
    }
    return opened;
}

void DownloadFolder::remove(const QString& name) const
{
    const OpenFolder folder(m_path, OpenFolder::Making::no);
    if (folder.descriptor() >= 0)
        unlinkat(folder.descriptor(), QFile::encodeName(name).constData(), 0);
}

} // namespace torvela
