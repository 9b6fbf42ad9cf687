// Shows one scene at a time, and at most one overlay over it. Every visit makes its scene anew.
#pragma once

#include "engine/stage.h"

namespace torvela {

/// A scene or overlay as the manager knows it. Its destructor is its `destroy`.
class View : public Node {
public:
    View(Node& parent, QString name);

    const QString& name() const { return m_name; }

    virtual void create() = 0;
    /// The phases before and after the change.
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}

    /// The release of the back key; true when it was consumed.
    virtual bool onKeyEvent() { return false; }

private:
    QString m_name;
};

struct Effect {
    enum Kind { fade, slideLeft, fromRight, fromTop, fromBottom, slideUp, slideDown };

    Kind kind = fade;
    int time = 100;
};

class SceneManager : public QObject {
public:
    using Maker = std::function<View&(Node& parent)>;

    explicit SceneManager(Stage& stage);

    /// The change begins after the current event, and takes an open overlay with it. Of two changes
    /// asked for in one event, the later is made.
    void gotoScene(Maker make, Effect effect);
    void showOverlay(Maker make, Effect effect);
    void hideOverlay(Effect effect);
    /// Destroys every scene at once, before what they refer to goes.
    void clear();

    View* scene() const { return m_scene; }
    View* overlay() const { return m_overlay; }

private:
    void change(const Maker& make, Effect effect);
    View& enter(const Maker& make);
    void play(Effect effect, View* leaving, View* entering);
    void finishPlaying();

    Stage& m_stage;
    QPointer<View> m_scene;
    QPointer<View> m_overlay;
    Clock::Handle m_askedFor;
    Clock::Handle m_playing;
    Action m_finish; ///< ends the effect that is playing
};

} // namespace torvela
