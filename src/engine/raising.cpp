#include "engine/raising.h"

#include "base/config.h"
#include "base/log.h"

#include <QGuiApplication>
#include <QLocalSocket>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace torvela {
namespace {

constexpr auto shownAnswer = "raised\n";
constexpr auto notShownAnswer = "not shown\n";

/// Where only the user may reach: the desktop's runtime folder when it is theirs alone, else the checked
/// documents themselves, reached through their descriptor so that the length of their path doesn't count
/// against a socket address's 108 bytes.
QByteArray callAddress(const OwnFolder& documents)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray inRuntime = runtime + "/torvela-" + documents.identity().toLatin1() + ".socket";
    struct stat folder {};
    if (runtime.startsWith('/') && inRuntime.size() < qsizetype(sizeof(sockaddr_un::sun_path)) &&
        stat(runtime.constData(), &folder) == 0 && S_ISDIR(folder.st_mode) && folder.st_uid == geteuid() &&
        (folder.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return inRuntime;
    return "/proc/self/fd/" + QByteArray::number(documents.descriptor()) + "/raise.socket";
}

sockaddr_un addressOf(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size());
    return address;
}

bool isOwnUser(int socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

/// The source of a request that the window manager grants whatever the focus did since.
constexpr uint32_t pager = 2;

/// Asks the window manager as a pager does.
void askAsAPager(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, const char* type,
                 uint32_t first, uint32_t second)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atomNamed(connection, type);
    message.data.data32[0] = first;
    message.data.data32[1] = second;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
}

/// Null where the app is shown by other means than X11, as the offscreen platform may also be.
xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t rootOf(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

/// The first word of a property of the root window that the window manager keeps, if there is one.
std::optional<uint32_t> managerSays(xcb_connection_t* connection, const char* property, xcb_atom_t type)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, rootOf(connection), atomNamed(connection, property), type, 0, 1),
        nullptr);
    std::optional<uint32_t> word;
    if (reply != nullptr && xcb_get_property_value_length(reply) == 4)
        word = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return word;
}

/// The window comes to the desktop that the parent is looking at, out of its minimised state, and is made
/// active. Without a window manager, the X server is asked for the focus directly: Qt would ask with the time
/// of the last event that it saw, which the server ignores when the focus has moved since.
void bringToFront(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr)
        return;
    const auto id = xcb_window_t(window.winId());
    const xcb_window_t root = rootOf(connection);
    if (const auto desktop = managerSays(connection, "_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL))
        askAsAPager(connection, root, id, "_NET_WM_DESKTOP", *desktop, pager);
    askAsAPager(connection, root, id, "_NET_ACTIVE_WINDOW", pager, XCB_CURRENT_TIME);
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    xcb_flush(connection);
}

/// As the X server and the window manager see it, where there are: Qt's own idea of the window may lag behind
/// a desktop's change.
bool isInFront(QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr)
        return window.isActiveWindow() && !window.isMinimized();
    const auto id = xcb_window_t(window.winId());
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr);
    const bool viewable = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!viewable)
        return false;
    if (const auto active = managerSays(connection, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW))
        return *active == id;
    xcb_get_input_focus_reply_t* focus =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool focused = focus != nullptr && focus->focus == id;
    std::free(focus);
    return focused;
}

} // namespace

RaisingOnCall::RaisingOnCall(const OwnFolder& documents, QWidget& window)
{
    const QByteArray path = callAddress(documents);
    const sockaddr_un address = addressOf(path);
    // The documents are held, so a socket at this name was left by a run that was killed. Removing a name
    // never follows it.
    unlink(path.constData());
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    constexpr int waiting = 16;
    if (listener < 0 || bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, waiting) != 0 || !m_server.listen(listener)) {
        const int error = errno;
        if (listener >= 0 && !m_server.isListening())
            close(listener);
        logError("a second start can't bring this window to the front: " + QString(std::strerror(error)));
        return;
    }
    QObject::connect(&m_server, &QLocalServer::newConnection, &window, [this, &window] {
        while (QLocalSocket* call = m_server.nextPendingConnection()) {
            QObject::connect(call, &QLocalSocket::disconnected, call, &QObject::deleteLater);
            if (isOwnUser(int(call->socketDescriptor())))
                answer(*call, window);
            else
                call->disconnectFromServer();
        }
    });
}

/// Once the window is seen active, or after a while in which the desktop didn't make it so.
void RaisingOnCall::answer(QLocalSocket& call, QWidget& window)
{
    bringToFront(window);
    constexpr int everyMs = 50;
    constexpr int looks = 30;
    auto* looking = new QTimer(&call);
    looking->setInterval(everyMs);
    QObject::connect(looking, &QTimer::timeout, &call, [&call, &window, looking, left = looks]() mutable {
        const bool shown = isInFront(window);
        if (!shown && --left > 0)
            return;
        looking->stop();
        call.write(shown ? shownAnswer : notShownAnswer);
        call.disconnectFromServer();
    });
    looking->start();
}

Raised callToRaise(const QString& documents)
{
    constexpr int waitMs = 4000;
    try {
        const OwnFolder folder(documents);
        QLocalSocket call;
        call.connectToServer(QFile::decodeName(callAddress(folder)));
        if (!call.waitForConnected(waitMs) || !isOwnUser(int(call.socketDescriptor())))
            return Raised::noAnswer;
        while (!call.canReadLine() && call.waitForReadyRead(waitMs)) {
        }
        const QByteArray said = call.readLine();
        return said == shownAnswer      ? Raised::shown
               : said == notShownAnswer ? Raised::notShown
                                        : Raised::noAnswer;
    } catch (const StartError&) {
        return Raised::noAnswer;
    }
}

} // namespace torvela
