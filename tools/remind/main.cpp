// torvela-remind: posts the pending notifications of one documents folder, each at its time, and then ends.

#include "base/log.h"
#include "engine/desktop.h"
#include "engine/fileLock.h"
#include "engine/notifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <sys/timerfd.h>

using namespace torvela;

namespace {

/// Notification servers commonly play only WAV or Ogg, so the baker puts a WAV beside the sound that the app
/// names.
QString playableCopyOf(const QString& soundFile)
{
    const QFileInfo sound(soundFile);
    const QString copy = sound.dir().filePath(sound.completeBaseName() + ".wav");
    return QFile::exists(copy) ? copy : soundFile;
}

void post(const Notification& notification)
{
    constexpr int timeOutMs = 5000;
    constexpr int untilDismissed = 0;
    const QString name = QCoreApplication::applicationName();
    const QString icon = QCoreApplication::applicationDirPath() + "/../../assets/images/icon.png";
    auto call =
        QDBusMessage::createMethodCall("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                       "org.freedesktop.Notifications", "Notify");
    // The text holds a typed name, and goes in the summary: a body may be read as markup.
    call.setArguments({name, 0U, icon, notification.text, QString(), QStringList(),
                       QVariantMap{{"sound-file", playableCopyOf(notification.soundFile)},
                                   {"desktop-entry", name.toLower()}},
                       untilDismissed});
    Desktop({}).setIconBadge(notification.badge);
    QDBusConnection::sessionBus().call(call, QDBus::Block, timeOutMs);
}

class Poster {
public:
    explicit Poster(const QString& documents) : m_file(notificationsFile(documents)), m_folder({documents})
    {
        QObject::connect(&m_folder, &QFileSystemWatcher::directoryChanged, &m_loop, &QEventLoop::quit);
        QObject::connect(&m_ringing, &QSocketNotifier::activated, &m_loop, &QEventLoop::quit);
    }

    std::optional<QDateTime> nextTime() const
    {
        std::optional<QDateTime> next;
        for (const Notification& each : readNotifications(m_file))
            if (each.utc > m_doneUntil && (!next || each.utc < *next))
                next = each.utc;
        return next;
    }

    /// Returns at that time, or when the folder has changed.
    void waitUntil(const QDateTime& time)
    {
        // An alarm by the calendar: a count-down would stand still while the machine sleeps.
        const itimerspec alarm{.it_value = {.tv_sec = time.toSecsSinceEpoch()}};
        timerfd_settime(int(m_ringing.socket()), TFD_TIMER_ABSTIME, &alarm, nullptr);
        m_loop.exec();
    }

    /// After a sleep several may be overdue; the latest speaks for them all.
    void postLatestDue()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        std::optional<Notification> latest;
        for (const Notification& each : readNotifications(m_file))
            if (each.utc > m_doneUntil && each.utc <= now && (!latest || each.utc >= latest->utc))
                latest = each;
        if (latest) {
            m_doneUntil = latest->utc;
            post(*latest);
        }
    }

private:
    QString m_file;
    QDateTime m_doneUntil = QDateTime::currentDateTimeUtc().addSecs(-2); // allows for our own start
    QFileSystemWatcher m_folder;
    QSocketNotifier m_ringing{timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC), QSocketNotifier::Read};
    QEventLoop m_loop;
};

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("Torvela");
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 || arguments[1] != "--documents") {
        logError("usage: torvela-remind --documents DIR");
        return 2;
    }

    Poster poster(arguments[2]);
    // Looked at again after the lock is given up: a poster started just before that has left the work to us.
    while (poster.nextTime()) {
        const FileLock onlyPoster(arguments[2] + "/remind.lock");
        if (!onlyPoster.isHeld())
            break;
        while (const auto next = poster.nextTime()) {
            poster.waitUntil(*next);
            poster.postLatestDue();
        }
    }
    return 0;
}
