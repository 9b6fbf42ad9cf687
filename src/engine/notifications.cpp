/*
 * Keeps the list of scheduled notifications in memory and mirrors it to a JSON file. The
 * constructor loads what an earlier run stored, schedule() adds to the list and rewrites the whole
 * file, and cancelAll() drops both. Entries stay in the list when their time comes; pending() and
 * received() only divide it by the clock.
 */
#include "engine/notifications.h"

#include "base/log.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace torvela {

QString notificationsFile(const QString& documents)
{
    return documents + "/notifications.json";
}

std::vector<Notification> readNotifications(const QString& file)
{
    QFile in(file);
    std::vector<Notification> notifications;
    // Damaged JSON parses to a null document, whose array is empty. An entry without a valid time
    // is skipped, and the others are kept.
    if (in.open(QIODevice::ReadOnly))
        for (const QJsonValue entry : QJsonDocument::fromJson(in.readAll()).array())
            if (const auto utc = QDateTime::fromString(entry["utc"].toString(), Qt::ISODate); utc.isValid())
                notifications.push_back(
                    {utc, entry["text"].toString(), entry["badge"].toInt(), entry["sound"].toString()});
    return notifications;
}

// m_scheduled is read through m_file, so m_file must stay declared before it.
Notifications::Notifications(const Clock& clock, const QString& documents)
    : m_clock(clock), m_file(notificationsFile(documents)), m_scheduled(readNotifications(m_file))
{
}

void Notifications::schedule(const std::vector<Notification>& notifications)
{
    m_scheduled.insert(m_scheduled.end(), notifications.begin(), notifications.end());
    QJsonArray entries;
    for (const Notification& each : m_scheduled)
        entries.append(QJsonObject{{"utc", each.utc.toUTC().toString(Qt::ISODate)},
                                   {"text", each.text},
                                   {"badge", each.badge},
                                   {"sound", each.soundFile}});
    // QSaveFile writes beside the target and replaces it on commit, so a reader finds either the
    // old list or the new one whole. The permissions are narrowed before any text is written. If a
    // step fails, the new entries are still held in memory.
    QSaveFile out(m_file);
    const bool written = out.open(QIODevice::WriteOnly) &&
                         out.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         out.write(QJsonDocument(entries).toJson()) >= 0 && out.commit();
    if (!written)
        logError("can't store the notifications: " + out.errorString());
}

void Notifications::cancelAll()
{
    m_scheduled.clear();
    QFile::remove(m_file);
}

std::vector<Notification> Notifications::pending() const
{
    std::vector<Notification> list = m_scheduled;
    // An entry due exactly now is not pending but received, so the two lists never share one.
    std::erase_if(list, [now = m_clock.localTime()](const Notification& each) { return each.utc <= now; });
    return list;
}

std::vector<Notification> Notifications::received() const
{
    std::vector<Notification> list = m_scheduled;
    std::erase_if(list, [now = m_clock.localTime()](const Notification& each) { return each.utc > now; });
    return list;
}

} // namespace torvela
