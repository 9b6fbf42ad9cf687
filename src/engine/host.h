// What the app asks of the system around it, beyond its own window and files.
#pragma once

#include <QUrl>

namespace torvela {

class Host {
public:
    virtual ~Host() = default;

    virtual void keepScreenAwake(bool awake) = 0;
    virtual void openInBrowser(const QUrl& url) = 0;
    virtual void setIconBadge(int number) = 0;
    /// Sees to it that the notifications pending in a documents folder are posted, app or no app.
    virtual void deliverNotifications(const QString& documents) = 0;
};

} // namespace torvela
