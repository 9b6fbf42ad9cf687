// The one owner of all that lives as long as the app does.
#pragma once

#include "control/control.h"
#include "datas/ssdatas.h"
#include "dbUtil/serverUtil.h"
#include "rules/draw.h"

namespace torvela {

class App : public QObject {
public:
    using Scenes = std::function<Scene&(Node& parent, App& app, const Route& route)>;

    /// Throws StartError when the database files can't be used.
    App(Config settings, const EngineOptions& options, Host& host, const Scenes& makeScene);
    ~App() override;

    /// Chance for the rules.
    Draw draw();
    /// The same, seeded from the clock's seconds first.
    Draw freshDraw();

    const Config config;
    Engine engine;
    AppState appState;
    const DebugLog printDebug;
    Control control;
    const Ssdatas ssdatas;
    Database db;
    ServerUtil serverUtil;
};

} // namespace torvela
