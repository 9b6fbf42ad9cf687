// Lets a later start on the same documents folder bring the running app's window to the front.
#pragma once

#include "engine/ownFolder.h"

#include <QLocalServer>
#include <QWidget>

namespace torvela {

/// Answers such calls while it lives. Only the holder of the documents folder may make one, once the folder
/// is checked.
class RaisingOnCall {
public:
    RaisingOnCall(const OwnFolder& documents, QWidget& window);

private:
    void answer(QLocalSocket& call, QWidget& window);

    QLocalServer m_server;
};

/// What the running app said of its window.
enum class Raised { noAnswer, shown, notShown };

/// From a start that found the app already open on these documents.
Raised callToRaise(const QString& documents);

} // namespace torvela
