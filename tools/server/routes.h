// The requests that the server answers: those of the app's own server, and those of the video service.
#pragma once

#include "base/config.h"

#include <QDir>

namespace httplib {
class Server;
}

namespace torvela::server {

/// Version files, master archives and backups. Puts the version files into `folder` where they are missing.
void addAppRoutes(httplib::Server& server, const QDir& folder, const Config::Server& login);

/// The movie-info request and the movies. `clip` stands in for every movie that is not in `folder`.
void addVideoRoutes(httplib::Server& server, const QDir& folder, const Config::Video& account,
                    const QString& clip);

} // namespace torvela::server
