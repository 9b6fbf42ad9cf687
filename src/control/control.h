// The shell's part in getting about: the scene switch, the button lock and the audio roles.
#pragma once

#include "control/appState.h"
#include "control/buttonLock.h"
#include "control/routes.h"
#include "control/sounds.h"
#include "engine/engine.h"

namespace torvela {

class Scene;

/// Makes the scene that a route names. The start script supplies it: only that knows all scenes.
using SceneMaker = std::function<Scene&(Node& parent, const Route& route)>;

class Control {
public:
    Control(Engine& engine, AppState& appState, SceneMaker makeScene);

    /// Holds the lock, stops all sound, cancels what is stashed, stops the pets and changes scene.
    void goTo(const Route& route, Effect effect = {});
    void showOverlay(const Route& route, Effect effect);

    /// The scene that is shown, under any overlay.
    Scene* scene() const;

    /// A new sound in a role does not stop the one before it.
    void play(Role role, Sound sound, QObject& owner, Action ended = {}, const Audio::Options& options = {});
    void stop(Role role);

    void cancelAllTimers();
    void cancelAllTransitions();

    ButtonLock lock;

private:
    SceneManager::Maker makerFor(const Route& route) const;

    Engine& m_engine;
    AppState& m_appState;
    SceneMaker m_makeScene;
    std::map<Role, Audio::Voice> m_eachSceneCh;
};

} // namespace torvela
