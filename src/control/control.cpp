#include "control/control.h"

#include "control/scene.h"

namespace torvela {
namespace {

void cancelAll(Stash& stash)
{
    for (auto& [name, handle] : std::exchange(stash, {}))
        handle.cancel();
}

} // namespace

Control::Control(Engine& engine, AppState& appState, SceneMaker makeScene)
    : m_engine(engine), m_appState(appState), m_makeScene(std::move(makeScene))
{
}

void Control::goTo(const Route& route, Effect effect)
{
    lock.hold();
    m_engine.audio.stopAll();
    m_eachSceneCh.clear();
    cancelAllTransitions();
    cancelAllTimers();
    if (Scene* leaving = scene())
        leaving->pausePlayers();
    m_engine.scenes.gotoScene(makerFor(route), effect);
}

void Control::showOverlay(const Route& route, Effect effect)
{
    lock.hold();
    m_engine.scenes.showOverlay(makerFor(route), effect);
}

Scene* Control::scene() const
{
    return dynamic_cast<Scene*>(m_engine.scenes.scene());
}

void Control::play(Role role, Sound sound, QObject& owner, Action ended, const Audio::Options& options)
{
    m_eachSceneCh[role] = m_engine.audio.play(sound, owner, std::move(ended), options);
}

void Control::stop(Role role)
{
    m_engine.audio.stop(m_eachSceneCh[role]);
}

void Control::cancelAllTimers()
{
    cancelAll(m_appState.timerStash);
}

void Control::cancelAllTransitions()
{
    cancelAll(m_appState.transitionStash);
}

SceneManager::Maker Control::makerFor(const Route& route) const
{
    return [this, route](Node& parent) -> View& { return m_makeScene(parent, route); };
}

} // namespace torvela
