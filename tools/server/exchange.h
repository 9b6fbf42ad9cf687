// What the routes share: reading a body, comparing a secret, and sending a file.
#pragma once

#include <QByteArray>
#include <QString>

#include <httplib.h>
#include <optional>

namespace torvela::server {

/// Nothing when the body is too long or breaks off; `response` then says so.
std::optional<QByteArray> readBody(const httplib::Request& request, const httplib::ContentReader& reader,
                                   qint64 maxBytes, httplib::Response& response);

/// Takes as long wherever the two differ.
bool sameSecret(const QByteArray& given, const QByteArray& expected);

/// The file, or the range of it that was asked for, or 404.
void sendFile(const httplib::Request& request, httplib::Response& response, const QString& path,
              const char* contentType);

} // namespace torvela::server
