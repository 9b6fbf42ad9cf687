/*
 * Picks two versions out of the lines of a text, then weighs them against the running app. A newer
 * app goes before newer master data, which are offered only if major and minor agree.
 */
#include "dbUtil/versionFile.h"

#include <QStringList>

namespace torvela {
namespace {

std::optional<QString> valueAfter(const QString& key, const QString& line)
{
    const qsizetype at = line.indexOf(key);
    return at < 0 ? std::nullopt : std::optional(line.mid(at + key.size()).trimmed());
}

} // namespace

VersionFile VersionFile::parse(const QString& text)
{
    VersionFile file;
    for (const QString& line : text.split('\n')) {
        // A # anywhere drops the whole line, even one after a value.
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
    const std::optional<QString> ours = majorAndMinor(running);
    // Without an app version the file counts as matching the running app, so its master data can
    // still be offered.
    const std::optional<QString> theirs = appVersion ? majorAndMinor(*appVersion) : ours;
    if (!ours || !theirs)
        return Offer::nothing;
    // Both are two numbers, so they are compared number by number.
    const std::strong_ordering order = compareVersions(*theirs + ".0", *ours + ".0");
    if (order < 0)
        return Offer::nothing;
    // With 2.4.1 running, a file at 2.10.0 offers the app, whatever its master data.
    if (order > 0)
        return Offer::newerApp;
    bool isNumber = false;
    const qint64 theirMaster = dbVersion.value_or("").toLongLong(&isNumber);
    return isNumber && masterVersion < theirMaster ? Offer::newerMaster : Offer::nothing;
}

} // namespace torvela
