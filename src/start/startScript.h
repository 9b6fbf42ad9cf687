// The start script: builds the app, sets its listeners and asks for the first scene.
#pragma once

#include "control/app.h"

namespace torvela {

/// Throws StartError when the database files can't be used.
std::unique_ptr<App> startApp(const Config& config, const EngineOptions& options, Host& host);

} // namespace torvela
