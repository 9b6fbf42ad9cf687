// The driver's protocol: one command a line, one JSON object an answer.
#pragma once

#include "drive/device.h"

#include <QJsonObject>

namespace torvela {

/// Carries the command out, if it can be, and describes the device afterwards.
QJsonObject runCommand(Device& device, const QString& line);

/// Exactly `count` finite numbers, parted by `separator`; nothing for any other text.
std::optional<std::vector<double>> parseNumbers(const QString& text, QChar separator, int count);

} // namespace torvela
