/*
 * Changes scenes and overlays, with an effect between the old view and the new. Requests are put
 * off through the clock, so a view may ask for its own replacement from one of its handlers. Each
 * change first completes the effect that is still playing, then enters the new view and plays its
 * effect. m_finish holds the end of that effect, where the leaving view is destroyed, and runs
 * whether the effect ends by itself or is cut short.
 */
#include "engine/sceneManager.h"

#include <utility>

namespace torvela {
namespace {

/// The way that an effect moves its views, in screens.
QPointF direction(Effect::Kind kind)
{
    switch (kind) {
    case Effect::slideLeft:
    case Effect::fromRight: return {-1, 0};
    case Effect::fromTop:
    case Effect::slideDown: return {0, 1};
    case Effect::fromBottom:
    case Effect::slideUp: return {0, -1};
    case Effect::fade: break;
    }
    return {};
}

bool movesLeavingView(Effect::Kind kind)
{
    // With the other moving kinds, the new view slides over one that stands still.
    return kind == Effect::slideLeft || kind == Effect::slideUp || kind == Effect::slideDown;
}

} // namespace

View::View(Node& parent, QString name) : Node(parent), m_name(std::move(name)) {}

SceneManager::SceneManager(Stage& stage) : m_stage(stage) {}

void SceneManager::gotoScene(Maker make, Effect effect)
{
    m_askedFor.cancel();
    m_askedFor =
        m_stage.clock().after(*this, 0, [this, make = std::move(make), effect] { change(make, effect); });
}

void SceneManager::showOverlay(Maker make, Effect effect)
{
    if (!m_scene)
        return;
    m_stage.clock().after(*m_scene, 0, [this, make = std::move(make), effect] {
        // This completes an overlay's leaving, so that the check below sees it gone. An overlay
        // that stays makes the request void.
        finishPlaying();
        if (m_overlay)
            return;
        m_overlay = &enter(make);
        play(effect, nullptr, m_overlay);
    });
}

void SceneManager::hideOverlay(Effect effect)
{
    if (!m_overlay)
        return;
    m_stage.clock().after(*m_overlay, 0, [this, effect] {
        finishPlaying();
        // Completing an earlier hide destroys the overlay, so a second request ends here.
        if (!m_overlay)
            return;
        m_overlay->willHide();
        play(effect, m_overlay, nullptr);
    });
}

void SceneManager::clear()
{
    m_askedFor.cancel();
    m_playing.cancel();
    // Dropped without being run, as it holds plain pointers to views that are destroyed next.
    m_finish = {};
    for (Node* view : m_stage.sceneLayer().childNodes())
        view->remove();
}

void SceneManager::change(const Maker& make, Effect effect)
{
    // The pending finish may still refer to the views handled below, so it must run first.
    finishPlaying();
    m_stage.setKeyboardFocus(nullptr);
    if (m_overlay)
        m_overlay->remove();
    View* leaving = m_scene;
    if (leaving)
        leaving->willHide();
    m_scene = &enter(make);
    play(effect, leaving, m_scene);
}

View& SceneManager::enter(const Maker& make)
{
    m_stage.cancelTouch();
    // The screen-sized child is added before create(), so it lies behind what the view adds there
    // and doesn't take those touches.
    View& view = make(m_stage.sceneLayer());
    // Nothing behind a view is touched through it.
    view.add(m_stage.screen()).swallowTouches();
    view.create();
    view.willShow();
    return view;
}

void SceneManager::play(Effect effect, View* leaving, View* entering)
{
    const QPointF way(direction(effect.kind).x() * m_stage.screen().w,
                      direction(effect.kind).y() * m_stage.screen().h);
    const auto step = [=](double progress) {
        const double t = QEasingCurve(QEasingCurve::OutQuad).valueForProgress(progress);
        // For fromRight on a screen 480 wide, way is -480: the view starts at 480 and ends at 0. A
        // fade has no way, so its view stays at 0.
        if (entering)
            entering->setPos(way * (t - 1));
        if (leaving && movesLeavingView(effect.kind))
            leaving->setPos(way * t);
        if (effect.kind == Effect::fade)
            entering ? entering->setOpacity(progress) : leaving->setOpacity(1 - progress);
    };
    // Sets the starting place at once, so that the new view isn't shown at its final one before
    // the first tick.
    step(0);
    m_finish = [=] {
        step(1);
        if (leaving) {
            leaving->didHide();
            leaving->remove();
        }
        if (entering)
            entering->didShow();
    };
    m_playing = m_stage.clock().animate(*this, effect.time, step, [this] { finishPlaying(); });
}

void SceneManager::finishPlaying()
{
    m_playing.cancel();
    // m_finish is emptied before it runs, so a call that comes back here from didHide() or
    // didShow() doesn't run it twice.
    notify(std::exchange(m_finish, {}));
}

} // namespace torvela
