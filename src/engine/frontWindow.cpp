/*
 * Raises a window and checks its place by talking to the X server through xcb beside Qt. Requests
 * to the window manager go as client messages to the root window, and its answers are read from
 * properties of that root. Where there is no X11 connection, both functions rely on Qt alone.
 * Reading a property or an atom waits for the server's reply.
 */
#include "engine/frontWindow.h"

#include <QGuiApplication>

#include <cstring>
#include <optional>
#include <xcb/xcb.h>

namespace torvela {
namespace {

// The caller owns an xcb reply and must free it; free accepts the null of a failed request. The
// atom is made if the server doesn't know the name yet.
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
    // Zeroed, so the data words that are not set below go out as 0.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atomNamed(connection, type);
    message.data.data32[0] = first;
    message.data.data32[1] = second;
    // Sent to the root with the two substructure masks, because the window manager listens there.
    // The window concerned is named only inside the message.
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
    // Lengths are asked for in units of 32 bits, so 1 means a single word. A property that is
    // missing or of another type comes back without a value, fails the test for 4 bytes and gives
    // nothing.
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

} // namespace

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
    // Moved to the current desktop before it is activated, so that activation need not take the
    // user to another one. The source is the second word of this message but the first word of the
    // activation below.
    if (const auto desktop = managerSays(connection, "_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL))
        askAsAPager(connection, root, id, "_NET_WM_DESKTOP", *desktop, pager);
    // A window manager that follows the standard keeps this property on the root. If it is
    // missing, nobody would act on the message, and the focus is set directly.
    if (managerSays(connection, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW))
        askAsAPager(connection, root, id, "_NET_ACTIVE_WINDOW", pager, XCB_CURRENT_TIME);
    else
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    // xcb buffers requests. Without the flush the last ones could stay unsent until something else
    // is written to the connection.
    xcb_flush(connection);
}

bool isInFront(QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr)
        return window.isActiveWindow() && !window.isMinimized();
    const auto id = xcb_window_t(window.winId());
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr);
    // Viewable means that the window and all its ancestors are mapped, so a window that was
    // unmapped on being minimised is ruled out here.
    const bool viewable = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!viewable)
        return false;
    // The window manager's word is final if it gives one, even when it names no window. The input
    // focus is asked for only where the property is missing.
    if (const auto active = managerSays(connection, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW))
        return *active == id;
    xcb_get_input_focus_reply_t* focus =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool focused = focus != nullptr && focus->focus == id;
    std::free(focus);
    return focused;
}

} // namespace torvela
