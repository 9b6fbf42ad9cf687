// Writes the master data as the C++ file that defines dbUtil/builtInData.h.
#pragma once

#include "content/masterData.h"

namespace torvela::content {

QString cppSource(const MasterData& data);

} // namespace torvela::content
