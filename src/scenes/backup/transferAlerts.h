// What the adult is told at the end of a backup or a restore.
#pragma once

#include "engine/dialogs.h"
#include "rules/transfers.h"

namespace torvela {

inline constexpr auto checkTheNetwork = "ネットワーク環境を確認してから再度お試しください。";

Alert alertFor(TransferEnd end);

} // namespace torvela
