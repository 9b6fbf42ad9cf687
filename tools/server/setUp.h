// What a local server needs before its first start: a certificate, and settings that point the app at it.
#pragma once

#include <QString>

namespace torvela::server {

/// Where the certificate and its key lie: beside the settings file.
QString certificatePath(const QString& settingsPath);
QString keyPath(const QString& settingsPath);

/// Writes the three files, readable by their owner only, with a free port and random logins.
/// Throws StartError if it can't, or if the settings file exists already.
void setUp(const QString& settingsPath);

} // namespace torvela::server
