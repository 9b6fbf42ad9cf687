#include "control/app.h"

namespace torvela {

App::App(Config settings, const EngineOptions& options, Host& host, const Scenes& makeScene)
    : config(std::move(settings)), engine(options, config.server.caFile, host),
      appState{{}, engine.stage.screen(), engine.stage.safeArea(), engine.system.isAndroid(), config.debug},
      printDebug{appState.debugMode}, control(engine, appState,
                                              [this, makeScene](Node& parent, const Route& route) -> Scene& {
                                                  return makeScene(parent, *this, route);
                                              }),
      ssdatas(engine.assets.folder(), Assets::image),
      db({engine.documents, config.server, appState.appVersion, printDebug,
          downloadZipFileName(engine.system.platform)},
         appState),
      serverUtil(db, engine.http, engine.zip, config.probe, engine.system.platform)
{
}

App::~App()
{
    engine.scenes.clear();
}

Draw App::draw()
{
    return [this](int least, int most) { return engine.chance.draw(least, most); };
}

Draw App::freshDraw()
{
    engine.chance.seedFromClock();
    return draw();
}

} // namespace torvela
