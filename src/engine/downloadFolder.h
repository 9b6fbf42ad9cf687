// The app's own folder for downloads: only its user may write in it, and nothing done in it follows a link.
#pragma once

#include <QFile>

#include <memory>

namespace torvela {

/// Each use opens the folder afresh and goes on only if it is a real folder, the user's own, that nobody
/// else may enter (mode 0700); it then works relative to that descriptor. A refusal is logged.
class DownloadFolder {
public:
    explicit DownloadFolder(QString path) : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }

    /// Removes what an earlier run left there: it may have been killed. A missing folder stays missing.
    void empty() const;
    /// A new empty file, open for writing, in place of any earlier one of that name; the folder is made if
    /// need be. Nothing when the folder is refused or the file can't be made.
    std::unique_ptr<QFile> create(const QString& name) const;
    /// A file made there, open for reading, so that whoever reads it never looks the name up again. Nothing
    /// when the folder or the file is refused.
    std::unique_ptr<QFile> open(const QString& name) const;
    void remove(const QString& name) const;

private:
    /// The descriptor as a QFile, or nothing and the reason logged when it is -1.
    std::unique_ptr<QFile> adopt(int descriptor, const QString& name, QIODevice::OpenMode mode,
                                 const char* failure) const;

    QString m_path;
};

} // namespace torvela
