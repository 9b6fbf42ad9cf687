#include "engine/engine.h"

namespace torvela {

Engine::Engine(const EngineOptions& options, QString trusted, Host& theHost)
    : system(options.system), documents(options.documents), caFile(std::move(trusted)), host(theHost),
      clock(options.virtualStart), assets(options.assets), audio(clock, assets, !options.virtualStart),
      stage(clock, assets, options.screen)
{
}

void Engine::setInBackground(bool inBackground)
{
    if (inBackground == clock.isFrozen())
        return;
    stage.cancelTouch();
    clock.setFrozen(inBackground);
    audio.setSuspended(inBackground);
    lifeCycle.setAbsent(LifeCycle::Absence::background, inBackground);
}

bool Engine::backKey()
{
    if (dialogs.alert())
        dialogs.dismissAlert();
    else if (stage.keyboardFocus())
        stage.setKeyboardFocus(nullptr);
    else
        return scenes.scene() && scenes.scene()->onKeyEvent();
    return true;
}

} // namespace torvela
