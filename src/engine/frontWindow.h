// Brings a top-level window in front of the parent, wherever it was, and tells whether it is there.
#pragma once

#include <QWidget>

namespace torvela {

/// To the desktop that the parent is looking at, out of its minimised state, and active: a window manager is
/// asked as a pager asks, which it grants whatever the focus did since. Without one, the X server is asked
/// for the focus directly, since Qt would ask with the time of the last event that it saw, which the server
/// ignores when the focus has moved since.
void bringToFront(QWidget& window);

/// As the X server and the window manager see it, where there are: Qt's own idea of the window may lag
/// behind a desktop's change.
bool isInFront(QWidget& window);

} // namespace torvela
