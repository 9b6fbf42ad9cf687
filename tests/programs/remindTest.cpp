/*
 * Runs torvela-remind against a private session bus, on which the test itself plays the
 * notification service. Notifications writes the schedule into a temporary documents folder, the
 * poster process reads it from there, and what it posts comes back through handleMessage() into
 * shown and sounds. Waiting runs on real time, so the schedules lie a second or two ahead.
 */
#include "engine/notifications.h"
#include "support/printers.h"
#include "support/waiting.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <csignal>

namespace torvela {
namespace {

using testing::ElementsAre;

/// A session bus of its own, on which it is the notification service.
class NotificationService : public QDBusVirtualObject {
public:
    NotificationService()
    {
        // Kept from forking, the daemon stays a child that the destructor can end, and it prints
        // its address as the first line.
        m_bus.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        m_bus.waitForReadyRead();
        address = m_bus.readLine().trimmed();
        QDBusConnection connection = QDBusConnection::connectToBus(address, address);
        // The object is registered before the name, so a client that finds the service also finds
        // something to answer it.
        connection.registerVirtualObject("/org/freedesktop/Notifications", this);
        connection.registerService("org.freedesktop.Notifications");
    }

    // The connection is closed while the bus still runs, and only then is the daemon ended.
    ~NotificationService() override
    {
        QDBusConnection::disconnectFromBus(address);
        m_bus.terminate();
        m_bus.waitForFinished();
    }

    QString introspect(const QString& /*path*/) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // In the desktop's Notify call, argument 3 is the summary and argument 6 the map of hints.
        const QString summary = message.arguments().value(3).toString();
        const auto hints = qdbus_cast<QVariantMap>(message.arguments().value(6).value<QDBusArgument>());
        // Handed on through the object's event loop, so the lists change in the test's own thread.
        QMetaObject::invokeMethod(this, [this, summary, sound = hints["sound-file"].toString()] {
            shown.append(summary);
            sounds.append(sound);
        });
        // Notify returns an unsigned notification id, hence the 1U.
        return connection.send(message.createReply(1U));
    }

    QString address;
    QStringList shown;
    QStringList sounds;

private:
    QProcess m_bus;
};

class Remind : public testing::Test {
protected:
    static Notification in(int seconds, const QString& text)
    {
        return {QDateTime::currentDateTimeUtc().addSecs(seconds), text};
    }

    void start(QProcess& poster, const QString& bus)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", bus);
        poster.setProcessEnvironment(environment);
        poster.start(TORVELA_BIN_DIR "/torvela-remind", {"--documents", documents.path()});
    }

    /// Leaves a poster waiting for tomorrow.
    void startWaiting(QProcess& poster, const QString& bus)
    {
        notifications.schedule({in(86'400, "tomorrow")});
        start(poster, bus);
        // Nothing signals that the lock file has appeared, so the timer keeps waking the event
        // loop for the check.
        QTimer poll;
        poll.start(10);
        waitUntil([this] { return QFile::exists(documents.filePath("remind.lock")); });
    }

    static void expectEnd(QProcess& poster)
    {
        waitUntil([&poster] { return poster.state() == QProcess::NotRunning; });
        EXPECT_EQ(poster.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(poster.exitCode(), 0) << poster.readAllStandardError().toStdString();
    }

    QTemporaryDir documents;
    Clock clock;
    // Declared last, since it is built from the clock and the folder above.
    Notifications notifications{clock, documents.path()};
};

TEST_F(Remind, OnePosterPostsOnTimeAndAfterASleepOnlyTheLatestUntilItIsCancelled)
{
    NotificationService service;
    QProcess poster;
    startWaiting(poster, service.address);
    QProcess second;
    start(second, service.address);
    // The first poster holds the lock, so the second must end by itself, and with code 0.
    expectEnd(second);

    const Notification soon = in(2, "soon");
    notifications.schedule({soon});
    waitUntil([&] { return !service.shown.isEmpty(); });
    EXPECT_GE(QDateTime::currentSecsSinceEpoch(), soon.utc.toSecsSinceEpoch());

    // Stopping the process plays the part of the sleep: "missed" falls due while the poster can't
    // run, and it must not be shown once the process goes on.
    kill(pid_t(poster.processId()), SIGSTOP);
    notifications.schedule({in(1, "missed"), in(2, "latest")});
    QTimer poll;
    poll.start(100);
    waitUntil([this] { return notifications.pending().size() == 1; });
    kill(pid_t(poster.processId()), SIGCONT);
    waitUntil([&] { return service.shown.size() > 1; });

    // With nothing left to wait for, the poster ends.
    notifications.cancelAll();
    expectEnd(poster);
    EXPECT_THAT(service.shown, ElementsAre("soon", "latest"));
}

TEST_F(Remind, HandsTheNotificationServerASoundThatItPlays)
{
    NotificationService service;
    QProcess poster;
    Notification chime = in(1, "chime");
    chime.soundFile = TORVELA_ASSETS_DIR "/sound/13.mp3";
    notifications.schedule({chime});
    start(poster, service.address);
    waitUntil([&] { return !service.sounds.isEmpty(); });
    // An mp3 is scheduled, but the service is handed the wav of the same name.
    EXPECT_THAT(service.sounds, ElementsAre(TORVELA_ASSETS_DIR "/sound/13.wav"));
    expectEnd(poster);
}

TEST_F(Remind, WithoutANotificationServiceThePosterJustEnds)
{
    QProcess poster;
    notifications.schedule({in(2, "unheard")});
    // No bus listens at this address, so the post can't be delivered; the poster still has to end
    // with code 0.
    start(poster, "unix:path=/nowhere");
    expectEnd(poster);
}

} // namespace
} // namespace torvela
