// The movie-info request, which asks the video service where a movie can be played from.
#pragma once

#include "base/config.h"
#include "base/platform.h"
#include "engine/http.h"

namespace torvela {

HttpRequest movieInfoRequest(const Config::Video& service, const QString& identifier,
                             const SystemInfo& system);

/// Nothing unless the reply names an address, and of the scheme that was asked for.
std::optional<QUrl> playbackAddress(const HttpResponse& reply, const SystemInfo& system);

} // namespace torvela
