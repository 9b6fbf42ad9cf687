#include "engine/raising.h"

#include "base/log.h"

#include <QGuiApplication>
#include <QLocalSocket>

#include <xcb/xcb.h>

namespace torvela {
namespace {

constexpr auto answer = "raised\n";

/// In the documents, which only their user may enter, so that no other user can answer in the app's stead.
QString callName(const QString& documents)
{
    return documents + "/raise.socket";
}

/// Qt asks for the focus with the time of the last event that it saw, which the X server ignores when the
/// focus has moved since; and the call comes from the user's own new start. A window manager is asked as
/// well.
void bringToFront(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_PARENT, window.winId(), XCB_CURRENT_TIME);
        xcb_flush(x11->connection());
    }
}

} // namespace

RaisingOnCall::RaisingOnCall(const QString& documents, QWidget& window)
{
    // A socket that is there already was left by a run that was killed.
    QLocalServer::removeServer(callName(documents));
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(callName(documents)))
        logError("a second start can't bring this window to the front: " + m_server.errorString());
    QObject::connect(&m_server, &QLocalServer::newConnection, &window, [this, &window] {
        while (QLocalSocket* call = m_server.nextPendingConnection()) {
            bringToFront(window);
            QObject::connect(call, &QLocalSocket::disconnected, call, &QObject::deleteLater);
            call->write(answer);
            call->disconnectFromServer();
        }
    });
}

bool callToRaise(const QString& documents)
{
    constexpr int waitMs = 2000;
    QLocalSocket call;
    call.connectToServer(callName(documents));
    return call.waitForConnected(waitMs) && (call.canReadLine() || call.waitForReadyRead(waitMs)) &&
           call.readLine() == answer;
}

} // namespace torvela
