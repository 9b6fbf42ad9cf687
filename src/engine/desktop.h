// A Linux desktop as the host. Where it lacks a service, that one thing is not done and nothing fails.
#pragma once

#include "engine/host.h"

#include <QDBusPendingReply>

#include <optional>

namespace torvela {

class Desktop : public Host {
public:
    /// The app's own name is taken from Qt's application object. `poster` is the program that posts the
    /// notifications.
    explicit Desktop(QString poster) : m_poster(std::move(poster)) {}

    void keepScreenAwake(bool awake) override;
    void openInBrowser(const QUrl& url) override;
    void setIconBadge(int number) override;
    void deliverNotifications(const QString& documents) override;

private:
    QString m_poster;
    std::optional<QDBusPendingReply<uint>> m_inhibition;
};

} // namespace torvela
