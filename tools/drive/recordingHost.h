// A host that keeps what the app asks of the system, and does none of it.
#pragma once

#include "engine/host.h"

namespace torvela {

struct RecordingHost : Host {
    void keepScreenAwake(bool awake) override { screenAwake = awake; }
    void openInBrowser(const QUrl& url) override { opened.append(url); }
    void setIconBadge(int number) override { badge = number; }
    void deliverNotifications(const QString& /*documents*/) override {}

    bool screenAwake = false;
    QList<QUrl> opened;
    int badge = 0;
};

} // namespace torvela
