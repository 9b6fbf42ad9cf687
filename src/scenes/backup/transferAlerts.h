// What the adult is told at the end of a backup or a restore.
#pragma once

#include "control/scene.h"
#include "rules/transfers.h"

namespace torvela {

Alert alertFor(TransferEnd end);

} // namespace torvela
