#include "bake/job.h"

#include <QDirIterator>
#include <QFile>
#include <QSaveFile>

namespace torvela::bake {

QString Sources::read(const QString& source) const
{
    QFile file(path(source));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(source, file.errorString());
    return QString::fromUtf8(file.readAll());
}

QStringList Sources::list(const QString& folder, const QString& pattern) const
{
    QStringList found;
    for (QDirIterator files(path(folder), {pattern}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        found << m_root.relativeFilePath(files.next());
    found.sort();
    return found;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // A new file in the old one's place: an app that has the old one mapped keeps it whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Error(path, file.errorString());
}

} // namespace torvela::bake
