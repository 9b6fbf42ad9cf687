// Whole files and hand-made archives, for tests.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>
#include <sys/stat.h>
#include <zip.h>

namespace torvela {

/// Empty when there is no such file.
inline QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Makes the folders on the way too.
inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFileInfo(path).dir().mkpath(".");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0)
        throw std::runtime_error("can't write " + path.toStdString());
}

/// All that lies directly in a folder, hidden or not, by name.
inline QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

struct ArchiveEntry {
    QByteArray name;
    QByteArray bytes;
    zip_uint32_t type = S_IFREG;
};

/// The bytes of a zip archive with just these entries, however odd.
inline QByteArray archiveOf(const std::vector<ArchiveEntry>& entries)
{
    if (entries.empty())
        return QByteArray("PK\5\6").leftJustified(22, '\0');
    const QTemporaryDir folder;
    const QString path = folder.filePath("archive.zip");
    zip_t* archive = zip_open(qPrintable(path), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes, type] : entries) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.data(), source, 0);
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (type | 0644) << 16);
    }
    zip_close(archive);
    return bytesOf(path);
}

} // namespace torvela
