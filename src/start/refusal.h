// How the app in a window tells why it can't start.
#pragma once

#include "base/config.h"

#include <functional>

namespace torvela {

/// Runs the rest of `main` once the display is open. A StartError becomes one line and a non-zero status, as
/// ever, and is also told in a small window in the app's language, except where the app is already open on
/// the same documents: then that one's window comes to the front.
int showingRefusals(const std::function<int()>& program);

} // namespace torvela
