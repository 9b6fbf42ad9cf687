// Local notifications. The pending ones lie in a file, from which a process that outlives the app posts them.
#pragma once

#include "engine/clock.h"

#include <vector>

namespace torvela {

struct Notification {
    QDateTime utc;
    QString text;
    int badge = 0;
    QString soundFile;
};

/// The file of pending notifications in a documents folder.
QString notificationsFile(const QString& documents);
/// Nothing when the file is missing or damaged.
std::vector<Notification> readNotifications(const QString& file);

class Notifications {
public:
    Notifications(const Clock& clock, const QString& documents);

    void schedule(const std::vector<Notification>& notifications);
    void cancelAll();

    std::vector<Notification> pending() const;
    /// Those whose time has come since they were scheduled, in this run or the one before.
    std::vector<Notification> received() const;

private:
    const Clock& m_clock;
    QString m_file;
    std::vector<Notification> m_scheduled;
};

} // namespace torvela
