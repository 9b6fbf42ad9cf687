#include "dbUtil/versionFile.h"

#include <QStringList>

namespace torvela {
namespace {

std::optional<QString> valueAfter(const QString& key, const QString& line)
{
    const qsizetype at = line.indexOf(key);
    return at < 0 ? std::nullopt : std::optional(line.mid(at + key.size()).trimmed());
}

/// The major and minor part. Whatever follows the second "." may be anything.
std::optional<Version> changeVersion(const QString& text)
{
    return text.count('.') < 2 ? std::nullopt : Version::parse(text.section('.', 0, 1) + ".0");
}

} // namespace

VersionFile VersionFile::parse(const QString& text)
{
    VersionFile file;
    for (const QString& line : text.split('\n')) {
        if (line.contains('#'))
            continue;
        if (const auto app = valueAfter("appVersion=", line))
            file.appVersion = app;
        else if (const auto db = valueAfter("dbVersion=", line))
            file.dbVersion = db;
    }
    return file;
}

VersionFile::Offer VersionFile::offerFor(const Version& running, int masterVersion) const
{
    const Version ours = running.withoutPatch();
    const std::optional<Version> theirs = appVersion ? changeVersion(*appVersion) : ours;
    if (!theirs || *theirs < ours)
        return Offer::nothing;
    if (ours < *theirs)
        return Offer::newerApp;
    bool isNumber = false;
    const qint64 theirMaster = dbVersion.value_or("").toLongLong(&isNumber);
    return isNumber && masterVersion < theirMaster ? Offer::newerMaster : Offer::nothing;
}

} // namespace torvela
