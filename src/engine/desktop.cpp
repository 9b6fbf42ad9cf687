/*
 * Turns requests to a Linux desktop into D-Bus messages, a call to the desktop's URL handler and
 * the start of a separate program. The only state that changes between calls is the reply to the
 * last inhibition, kept because its cookie is needed to lift that inhibition again. Badge updates
 * and started programs are not followed up.
 */
#include "engine/desktop.h"

#include "base/log.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QProcess>

namespace torvela {
namespace {

QDBusPendingCall callScreenSaver(const QString& method, const QVariantList& arguments)
{
    // Limits the later wait in keepScreenAwake: a screen saver that does not answer holds it for
    // half a second at most.
    constexpr int timeOutMs = 500;
    auto call = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                               "org.freedesktop.ScreenSaver", method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(call, timeOutMs);
}

} // namespace

void Desktop::keepScreenAwake(bool awake)
{
    // Holding a reply stands for being awake, so a repeated request does nothing and there is one
    // cookie at most to give back.
    if (awake == m_inhibition.has_value())
        return;
    if (awake) {
        m_inhibition =
            callScreenSaver("Inhibit", {QCoreApplication::applicationName(), "A timer is running"});
        return;
    }
    // The answer may still be on its way if the timer was short. A failed call brought no cookie,
    // so there is nothing to undo.
    m_inhibition->waitForFinished();
    if (m_inhibition->isValid())
        callScreenSaver("UnInhibit", {m_inhibition->value()});
    m_inhibition.reset();
}

void Desktop::openInBrowser(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void Desktop::setIconBadge(int number)
{
    auto update = QDBusMessage::createSignal("/", "com.canonical.Unity.LauncherEntry", "Update");
    // A count of 0 hides the badge instead of showing a zero.
    update.setArguments({"application://" + QCoreApplication::applicationName().toLower() + ".desktop",
                         QVariantMap{{"count", qint64(number)}, {"count-visible", number > 0}}});
    QDBusConnection::sessionBus().send(update);
}

void Desktop::deliverNotifications(const QString& documents)
{
    QProcess poster;
    poster.setProgram(m_poster);
    poster.setArguments({"--documents", documents});
    poster.setStandardInputFile(QProcess::nullDevice());
    poster.setStandardOutputFile(QProcess::nullDevice());
    poster.setStandardErrorFile(QProcess::nullDevice());
    if (!poster.startDetached())
        logError("can't start " + m_poster + ", so no reminder will be shown");
}

} // namespace torvela
