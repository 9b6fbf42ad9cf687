/*
 * Folds four collection buttons out from behind a round corner button and back again. The buttons
 * exist from the start, shrunk, turned, transparent and disabled on the disc's place, and move
 * sends them to a column or back to the disc. toggle serves the disc itself and holds the scene's
 * lock until the motion is over, while close lets the owner shut the menu without touching the
 * lock.
 */
#include "scenes/home/top/subMenu.h"

namespace torvela {
namespace {

constexpr int moveMs = 450;
constexpr double foldedScale = 0.1;
constexpr double foldedTurn = -180;

} // namespace

SubMenu::SubMenu(Scene& scene, Action pressed) : m_scene(scene), m_pressed(std::move(pressed))
{
    addButton("top_roomBtn", route::prize_roomList{});
    addButton("top_secretBtn", route::prize_secretList{});
    addButton("top_skillBtn", route::prize_skillList{});
    addButton("top_titleBtn", route::prize_titleList{});
    // The disc is added last, so it lies over the folded buttons. It has to exist before move
    // runs, which folds the buttons to its position.
    m_disc = &scene.addRoundButton(scene.leftCorner(), "top_subMenu.png", [this] { toggle(); });
}

void SubMenu::close()
{
    // Closing a shut menu does nothing, so the owner may call this on any touch. The empty
    // callback leaves the lock to the caller.
    if (m_isSubMenuOpen)
        move(false, {});
}

void SubMenu::addButton(const QString& picture, const Route& collection)
{
    auto& button = m_scene.add<PictureButton>(m_scene.leftCorner(), picture + ".png", picture + "Over.png");
    // These values match the folded transition in move, so the first opening starts from the same
    // state as later ones.
    button.setScale(foldedScale);
    button.setRotation(foldedTurn);
    button.setOpacity(0);
    button.setEnabled(false);
    // The route is captured by value, because the reference is bound to a temporary in the
    // constructor.
    button.onRelease([this, collection] {
        if (!m_scene.takePress())
            return;
        m_scene.control.stop(Role::action);
        m_scene.click(soundTable::btnGo, [this, collection] { m_scene.leaveFor(collection); });
    });
    m_buttons.push_back(&button);
}

void SubMenu::toggle()
{
    if (!m_scene.takePress())
        return;
    m_pressed();
    m_scene.click(soundTable::btnGo, {});
    // move sets m_isSubMenuOpen before the motion starts, so the callback reads the new state:
    // after opening the buttons are enabled, after closing they stay disabled.
    move(!m_isSubMenuOpen, [this] {
        for (PictureButton* button : m_buttons)
            button->setEnabled(m_isSubMenuOpen);
        m_scene.openLock();
    });
}

void SubMenu::move(bool open, Action moved)
{
    m_isSubMenuOpen = open;
    // Opening motions are stashed under top_1_ and closing ones under top_2_. Number 1 is the disc
    // and 2 to 5 are the four buttons.
    const auto stashed = [this](bool opening, int number) -> Clock::Handle& {
        return m_scene.app.appState.transitionStash[QString("top_%1_%2").arg(opening ? 1 : 2).arg(number)];
    };
    const Transition folded{.position = m_disc->pos(),
                            .rotation = foldedTurn,
                            .scale = foldedScale,
                            .alpha = 0,
                            .time = moveMs,
                            .easing = QEasingCurve::InQuad};
    for (int place = 0; PictureButton * button : m_buttons) {
        const QPointF below =
            m_scene.body().cutLeft(m_scene.titleSize).row(place, int(m_buttons.size())).centre();
        const Transition unfolded{.position = below,
                                  .rotation = 0,
                                  .scale = 1,
                                  .alpha = 1,
                                  .time = moveMs,
                                  .easing = QEasingCurve::OutCubic};
        const int number = 2 + place++;
        // Buttons are disabled during both motions, and toggle's callback enables them once they
        // have arrived.
        button->setEnabled(false);
        // The opposite motion may still be running, for instance when close comes soon after an
        // opening. Left alone, the two would pull the button in different directions.
        stashed(!open, number).cancel();
        stashed(open, number) = button->transition(open ? unfolded : folded);
    }
    // This transition changes nothing on the disc and serves to carry the callback for the whole
    // move.
    stashed(open, 1) = m_disc->transition({}, std::move(moved));
}

} // namespace torvela
