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
    DIR* listing = fdopendir(dup(folder.descriptor()));
    if (listing == nullptr)
        return;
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
    auto opened = std::make_unique<QFile>(m_path + '/' + name);
    if (descriptor < 0 || !opened->open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        logError("can't make " + opened->fileName() + ": " + std::strerror(errno));
        if (descriptor >= 0)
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
