// The connectivity probe.
#pragma once

#include <QString>

#include <chrono>

namespace torvela {

/// Whether a TCP connection can be opened; nothing is sent on it. Blocks for at most `limit`, the name
/// look-up included. An empty host gives false.
bool probe(const QString& host, int port, std::chrono::milliseconds limit = std::chrono::seconds(2));

} // namespace torvela
