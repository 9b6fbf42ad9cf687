/*
 * Builds the pet for one of three states, egg, hatch pending or hatched, and plays what happens to
 * it. The constructor makes just the players that the state needs, and the later methods tell the
 * state by which pointers are null. start has to come once after construction and either hatches
 * the pet or sets it idling. Touches, meals and the hatching run through callbacks, with the
 * scene's lock shut until the last step opens it.
 */
#include "scenes/home/top/homePet.h"

#include "control/popUp.h"
#include "control/prizeChain.h"
#include "rules/prizeCheck.h"

namespace torvela {

HomePet::HomePet(Scene& scene, const Box& room, const Box& balloon, Action touched)
    : m_scene(scene), m_visit(scene.db), m_touched(std::move(touched))
{
    const PetState state = petState(scene.db.user());
    // A hatched pet stands at a quarter of the room's width that is drawn anew for each visit. An
    // egg, or one about to hatch, stands at 2 / 4, the middle.
    const int quarter = state == PetState::hatched ? scene.app.draw()(1, 3) : 2;
    const double side = 0.6 * scene.safeArea.h;
    // The square is centred on that point and stands a tenth of its side above the room's bottom.
    // In a room 400 wide, quarter 2 and a side of 100 put its left edge 150 in.
    const Box square{room.x + room.w * quarter / 4 - side / 2, room.bottom() - 1.1 * side, side, side};

    if (state != PetState::egg)
        addPlayers(square);
    if (state != PetState::hatched)
        m_egg = &addEgg(scene, square);
    if (state == PetState::egg)
        wobbleOnTouch(scene, *m_egg);
    // A pending hatch needs both the egg and the players. The pet stays hidden behind the egg
    // until hatch shows it.
    if (state == PetState::hatchPending) {
        m_idle->hide();
        m_clouds = &scene.addPlayer(scene.app.ssdatas.clouds(), square);
        m_clouds->setLoop(1);
    }
    addBalloon(balloon);
}

void HomePet::start()
{
    // The clouds exist only for a pending hatch, so the pointer doubles as the sign for one.
    if (m_clouds)
        return hatch();
    if (m_idle)
        m_idle->play();
    m_scene.openLock();
}

void HomePet::feed()
{
    // Nothing was eaten, so no animation follows that could open the lock.
    if (!m_visit.feed(m_scene.today()))
        return m_scene.openLock();
    // An egg has no players to perform with, but its meal counts and may still win a prize.
    if (!m_idle)
        return checkForPrizes();
    const Action munch = [this] {
        m_scene.control.play(Role::action, "se_eat.mp3", m_scene, {}, {.loops = 1});
    };
    perform(m_scene, *m_idle, *m_eat, {.began = munch, .ended = [this] { checkForPrizes(); }});
}

void HomePet::addPlayers(const Box& square)
{
    const int charaId = m_scene.db.user().charaId;
    m_idle = &m_scene.addPlayer(m_scene.app.ssdatas.motion(charaId, Motion::idle), square);
    m_idle->setObjectName("@pet");
    m_idle->onTouch([this] { speak(); });
    m_eat = &m_scene.addPlayer(m_scene.app.ssdatas.motion(charaId, Motion::eat), square);
    m_eat->setObjectName("@pet");
    m_eat->hide();
    // The screen takes all five base motions, though it shows only these two.
    for (const Motion motion : {Motion::study, Motion::right, Motion::wrong})
        m_scene.addAnimation(m_scene.app.ssdatas.motion(charaId, motion), square);
}

void HomePet::addBalloon(const Box& box)
{
    m_balloon =
        &m_scene.add<Shape>(box, Plate{QColor(255, 255, 255, 240), Plate::round, QColor(204, 204, 204), 1});
    m_word = &m_balloon->add<Text>(m_balloon->box().inset(14, 4), "", TextStyle{20, QColor(68, 68, 68)});
    m_balloon->hide();
}

void HomePet::speak()
{
    if (!m_scene.takePress())
        return;
    m_touched();
    const std::optional<QString> word = m_visit.speak(m_scene.today(), m_scene.app.draw());
    // There may be no word to say. The text is then emptied and the balloon hidden, while the
    // sound still plays and its callback opens the lock.
    m_word->setText(word.value_or(""));
    m_balloon->toFront();
    m_balloon->setVisible(word.has_value());
    m_scene.control.play(Role::action, soundTable::chara, m_scene, [this] { m_scene.openLock(); });
}

void HomePet::hatch()
{
    // The hatching is recorded before it is shown, so leaving during the animation does not undo
    // it.
    m_visit.hatch();
    m_clouds->play();
    m_scene.control.play(Role::action, "smoke1.mp3", m_scene);
    // The egg waits 300 ms and fades for 600, so the pet appears after about 900 ms, while the
    // clouds are playing.
    m_scene.app.appState.transitionStash["newTransition_top_2"] =
        m_egg->transition({.scale = 0.5, .alpha = 0, .time = 600, .delay = 300}, [this] {
            m_idle->show();
            m_idle->play();
        });
    waitForFrame(m_scene, *m_clouds, switchFrame, "top2_1",
                 [this] { m_scene.after(1000, [this] { greet(); }); });
}

void HomePet::greet()
{
    // The pet holds still while the pop-up is up. OK sets it moving again and opens the lock,
    // which ends the hatching.
    m_idle->pause();
    PopUp& popUp = makePicturePopUp(m_scene, "pop_egg.png", CloseButton::without);
    popUp.addButton(popUp.footButton(), "OK", m_scene.pressing(soundTable::btnGo, [this] {
        m_scene.removePop();
        m_idle->play();
        m_scene.openLock();
    }));
}

void HomePet::checkForPrizes()
{
    // The eating sound is cut off here, before a prize can be announced.
    m_scene.control.stop(Role::action);
    announceAfter(m_scene, 500, checkPrizes(m_scene.db, Moment::feeding, m_scene.today()));
}

} // namespace torvela
