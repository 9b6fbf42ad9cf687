/*
 * Gives scenes their shared behaviour: presses, timers, alerts, scene changes, the title band with
 * its buttons, and animation players. A listener from `pressing` closes the lock, clicks, and then
 * runs an action that must open the lock or change scene. `leaveFor` turns the activity indicator
 * on, and a scene's `didShow` turns it off again.
 */
#include "control/scene.h"

namespace torvela {

Scene::Scene(Node& parent, App& theApp, const QString& name)
    : View(parent, name), app(theApp), db(app.db), control(app.control), screen(app.appState.screen),
      safeArea(app.appState.safeArea), titleSize(app.appState.H / 6)
{
}

void Scene::removePop()
{
    // A `QPointer` turns null when its node is destroyed, so a call with no pop-up open does
    // nothing.
    if (popupGroup)
        popupGroup->remove();
}

Action Scene::pressing(Sound sound, Action then, Action atPress)
{
    return [this, sound, then = std::move(then), atPress = std::move(atPress)] {
        // Taking the press closes the lock, so a second press before it reopens is dropped here.
        if (!takePress())
            return;
        if (atPress)
            atPress();
        // `then` is passed as a copy, so the listener can serve further presses.
        click(sound, then);
    };
}

Action Scene::pressingRow(Shape& row, Sound sound, Action then)
{
    return pressing(sound, std::move(then), [&row] { row.setVeiled(true); });
}

Action Scene::choosing(Sound sound, Action choice)
{
    return [this, sound, choice = std::move(choice)] {
        if (!takePress())
            return;
        // The choice is made before the click and not after it; it need not open the lock itself.
        choice();
        click(sound, [this] { openLock(); });
    };
}

Clock::Handle Scene::after(int delay, Action action)
{
    return app.engine.clock.after(*this, delay, std::move(action));
}

void Scene::ask(Alert alert, Dialogs::Listener listener)
{
    app.engine.dialogs.showAlert(*this, std::move(alert), std::move(listener));
}

void Scene::tell(Alert alert, Action closed)
{
    ask(std::move(alert), [closed = std::move(closed)](std::optional<int>) { closed(); });
}

void Scene::leaveFor(const Route& route)
{
    setBusy(true);
    control.goTo(route);
}

void Scene::saveUserAndGoHome(const route::top& home)
{
    db.save(db.user());
    leaveFor(home);
}

Box Scene::body() const
{
    Box rest = safeArea.inset(brankWidth);
    rest.cutTop(titleSize, brankWidth);
    return rest;
}

Box Scene::titleBand() const
{
    // With a `titleSize` of 120 the band starts 180 in, while the corner button ends at 130, so
    // they stay 50 apart.
    return {safeArea.x + 1.5 * titleSize, safeArea.y + brankWidth - strokeWidth / 2,
            safeArea.w - 3 * titleSize, titleSize};
}

Box Scene::leftCorner() const
{
    return {safeArea.x + brankWidth, titleBand().y, titleSize, titleSize};
}

Box Scene::rightCorner() const
{
    return {safeArea.right() - brankWidth - titleSize, titleBand().y, titleSize, titleSize};
}

void Scene::addBackground(const QColor& fill)
{
    add<Shape>(screen, Plate{fill});
}

void Scene::addTitleBand(const QString& picture)
{
    addBackground();
    add<Shape>(titleBand(), bandPlate);
    if (!picture.isEmpty()) // clear of the band's ends, where a help button may stand
        add<Picture>(titleBand().inset(0.95 * titleSize, 0).scaled(1, 0.6).fitted(5.91), picture);
}

void Scene::addBackButton(Action pressed)
{
    // The back key gets its copy first, because the next line moves `pressed` away.
    onBackKey(pressed);
    addRoundButton(leftCorner(), "com_triangule.png", std::move(pressed));
}

void Scene::addBackButton(const Route& target)
{
    addBackButton(pressing(soundTable::btnBack, [this, target] { leaveFor(target); }));
}

void Scene::addHomeButton()
{
    addRoundButton(rightCorner(), "com_home.png",
                   pressing(soundTable::btnBack, [this] { leaveFor(route::top{}); }));
}

void Scene::addHelpButton(Action pressed)
{
    // The cut is made on a temporary band, so the real one keeps its width.
    add<PictureButton>(titleBand().cutRight(titleSize).scaled(0.84), "subDetail_qBtn.png",
                       "subDetail_qBtnOver.png")
        .onRelease(std::move(pressed));
}

PlateButton& Scene::addRoundButton(const Box& box, const QString& picture, Action pressed)
{
    auto& button = add<PlateButton>(box, ButtonLook{bandPlate});
    button.face().add<Picture>(button.box(), picture);
    button.onRelease(std::move(pressed));
    return button;
}

AnimationObject& Scene::addPlayer(const AnimationRecord& record, const Box& square, double side)
{
    addAnimation(record, square, side);
    auto& player = add<AnimationObject>(square.centre(), m_playerSet);
    player.setAnimation(record.anime);
    player.setLoop(0);
    // Kept as a plain pointer for `pausePlayers`, so a player has to live as long as the scene
    // does.
    m_animeTable.push_back(&player);
    return player;
}

void Scene::addAnimation(const AnimationRecord& record, const Box& square, double side)
{
    // The first animation registered fixes the scale for the whole scene: a square 512 wide with a
    // side of 256 gives 2. The squares and sides of later calls don't alter it.
    if (!m_playerSet)
        m_playerSet =
            std::make_shared<PlayerSet>(app.engine.assets, square.w / side, app.engine.stage.density());
    m_playerSet->add(record);
}

void Scene::pausePlayers()
{
    for (AnimationObject* player : m_animeTable)
        player->pause();
}

void Scene::didShow()
{
    // The indicator goes off before `open` runs, so an override of `open` may turn it on again.
    after(100, [this] {
        setBusy(false);
        open();
    });
}

bool Scene::onKeyEvent()
{
    if (!app.appState.isAndroid || !m_back)
        return false;
    // With a pop-up open the key is swallowed: the scene isn't left behind it, and true keeps the
    // key from being handled further.
    if (!popupGroup)
        m_back();
    return true;
}

} // namespace torvela
