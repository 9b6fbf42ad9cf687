// The server's version file: which app is the newest, and which master data the server holds.
#pragma once

#include "base/version.h"

namespace torvela {

struct VersionFile {
    // As the last such line gives them; nothing without one.
    std::optional<QString> appVersion;
    std::optional<QString> dbVersion;

    static VersionFile parse(const QString& text);

    enum class Offer { nothing, newerApp, newerMaster };

    /// What the file offers an app of that version and master-data version. The patch level doesn't count,
    /// master data are only for an app of the server's version, and a value that can't be read (an app
    /// version whose major and minor parts aren't two numbers, a master-data version that isn't one) offers
    /// nothing.
    Offer offerFor(const QString& running, int masterVersion) const;
};

} // namespace torvela
