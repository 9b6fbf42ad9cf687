// Lets a later start on the same documents folder bring the running app's window to the front.
#pragma once

#include <QLocalServer>
#include <QWidget>

namespace torvela {

/// Answers such calls while it lives. Only the holder of the documents folder may make one.
class RaisingOnCall {
public:
    RaisingOnCall(const QString& documents, QWidget& window);

private:
    QLocalServer m_server;
};

/// From a start that found the app already open: whether that one answered, its window raised.
bool callToRaise(const QString& documents);

} // namespace torvela
