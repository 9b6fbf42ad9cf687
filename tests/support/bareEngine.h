// The engine on a virtual clock with no app on it.
#pragma once

#include "drive/recordingHost.h"
#include "engine/engine.h"
#include "support/printers.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace torvela {

class BareEngine : public testing::Test {
protected:
    void tap(QPointF at)
    {
        stage.press(at);
        stage.release(at);
    }

    /// A listener that writes its word into `log`.
    Action noting(const QString& word)
    {
        return [this, word] { log.append(word); };
    }

    QStringList log;
    QTemporaryDir documents;
    RecordingHost host;
    Engine engine{{.assets = TORVELA_ASSETS_DIR,
                   .documents = documents.path(),
                   .virtualStart = QDateTime({2027, 4, 5}, {16, 0})},
                  {},
                  host};
    Clock& clock = engine.clock;
    Stage& stage = engine.stage;
    Node& root = stage.sceneLayer();
};

} // namespace torvela
