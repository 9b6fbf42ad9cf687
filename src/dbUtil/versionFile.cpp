#include "dbUtil/versionFile.h"

#include "dbUtil/changeVersion.h"

#include <QStringList>

namespace torvela {
namespace {

std::optional<QString> valueAfter(const QString& key, const QString& line)
{
    const qsizetype at = line.indexOf(key);
    return at < 0 ? std::nullopt : std::optional(line.mid(at + key.size()).trimmed());
}

/// Nothing unless the text before the second "." reads as two numbers.
std::optional<Version> majorAndMinorOf(const QString& version)
{
    const std::optional<QString> cut = changeVersion(version);
    return cut ? Version::parse(*cut + ".0") : std::nullopt;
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

VersionFile::Offer VersionFile::offerFor(const QString& running, int masterVersion) const
{
    const std::optional<Version> ours = majorAndMinorOf(running);
    const std::optional<Version> theirs = appVersion ? majorAndMinorOf(*appVersion) : ours;
    if (!ours || !theirs || *theirs < *ours)
        return Offer::nothing;
    if (*ours < *theirs)
        return Offer::newerApp;
    bool isNumber = false;
    const qint64 theirMaster = dbVersion.value_or("").toLongLong(&isNumber);
    return isNumber && masterVersion < theirMaster ? Offer::newerMaster : Offer::nothing;
}

} // namespace torvela
