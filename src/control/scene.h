// What every scene has and does: the press rule, the back key, the reopening of the lock, the furniture.
#pragma once

#include "control/app.h"
#include "control/palette.h"
#include "engine/spritePlayer.h"
#include "engine/widgets/button.h"

namespace torvela {

class Scene : public View {
public:
    static constexpr double strokeWidth = 6;
    static constexpr double brankWidth = 10;
    /// The look of the title band and of the buttons that go with it.
    static constexpr Plate bandPlate{color::main, Plate::round, color::stroke, strokeWidth};
    /// The lettering that goes with it, as in the title pictures.
    static TextStyle bandLettering(double size)
    {
        return {.size = size, .color = Qt::white, .bold = true, .outline = QColor(31, 122, 46)};
    }

    Scene(Node& parent, App& theApp, const QString& name);

    App& app;
    Database& db;
    Control& control;
    const Box screen;
    const Box safeArea;
    const double titleSize;

    /// The open pop-up, if any.
    QPointer<Node> popupGroup;
    void removePop();

    // The press rule. A press is taken only while the lock is open, and closes it. Whatever it sets going
    // ends in `openLock` or in a scene change.

    bool takePress() { return control.lock.take(); }
    void openLock() { control.lock.release(); }
    void click(Sound sound, Action then) { control.play(Role::btn, sound, *this, std::move(then)); }
    /// A listener that takes the press, runs `atPress`, clicks, and runs `then` when the click has ended.
    Action pressing(Sound sound, Action then, Action atPress = {});
    /// The same for a row of a list, which is veiled as the press is taken.
    Action pressingRow(Shape& row, Sound sound, Action then);
    /// A listener that takes the press and makes its choice at once; the lock opens when the click has ended.
    Action choosing(Sound sound, Action choice);

    Clock::Handle after(int delay, Action action);
    QDate today() const { return app.engine.clock.today(); }

    /// What an alert says when the network can't be reached.
    static constexpr auto checkTheNetwork = "ネットワーク環境を確認してから再度お試しください。";

    void setBusy(bool busy) { app.engine.dialogs.setActivityIndicator(busy); }
    void ask(Alert alert, Dialogs::Listener listener);
    /// An alert that leads to the same however it is closed.
    void tell(Alert alert, Action closed);
    /// Changes scene under the activity indicator.
    void leaveFor(const Route& route);
    /// Writes the current user's row, then leaves for home.
    void saveUserAndGoHome(const route::top& home = {});

    // The furniture.

    /// What is left of the safe area below the title band, with a margin all round.
    Box body() const;
    Box titleBand() const;
    /// The round places at the left and right of the title band.
    Box leftCorner() const;
    Box rightCorner() const;

    void addBackground(const QColor& fill = color::base);
    /// The background and the band, with the scene's title picture on it unless `picture` is empty.
    void addTitleBand(const QString& picture);
    /// `pressed` also serves Android's back key while no pop-up is open.
    void addBackButton(Action pressed);
    void addBackButton(const Route& target);
    void addHomeButton();
    /// The question mark at the right end of the title band.
    void addHelpButton(Action pressed);
    PlateButton& addRoundButton(const Box& box, const QString& picture, Action pressed);
    void onBackKey(Action pressed) { m_back = std::move(pressed); }

    /// Registers an animation, to be shown in `square`, which `side` units of it fill, and makes an object
    /// for it.
    AnimationObject& addPlayer(const AnimationRecord& record, const Box& square,
                               double side = Animation::square);
    /// Registers one without an object.
    void addAnimation(const AnimationRecord& record, const Box& square, double side = Animation::square);
    const PlayerSet* playerSet() const { return m_playerSet.get(); }
    void pausePlayers();

    void didShow() override;
    bool onKeyEvent() override;

protected:
    /// 100 ms after the scene has been shown, when the activity indicator has gone off.
    virtual void open() { openLock(); }

private:
    Action m_back;
    std::shared_ptr<PlayerSet> m_playerSet;
    std::vector<AnimationObject*> m_animeTable;
};

/// The scene that a route leads to, with the route as its params.
template <class SceneRoute>
class SceneAt : public Scene {
public:
    SceneAt(Node& parent, App& theApp, SceneRoute route)
        : Scene(parent, theApp, SceneRoute::name), params(std::move(route))
    {
    }

protected:
    SceneRoute params;
};

} // namespace torvela
