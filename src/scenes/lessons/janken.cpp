// The janken bonus of the third study day in a row: an overlay in the midst of a prize chain.

#include "control/furniture.h"
#include "control/prizeChain.h"
#include "rules/jankenBonus.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// Plays one round as a chain of timed steps. The outcome is drawn when the scene is constructed,
// and the app's hand is worked out from the child's hand and that outcome, so the choice of hand
// does not sway who wins. Each step hands the next one on as the end callback of a sound or a
// transition, until a touch hides the overlay and didHide() carries on the prize chain in the
// scene beneath.
QString pictureOf(Hand hand)
{
    constexpr std::array pictures{"janken_rock.png", "janken_scissors.png", "janken_paper.png"};
    // The enumerator's value is the index, so the names must stand in the order of Hand; a value
    // past 2 makes at() throw.
    return pictures.at(size_t(hand));
}

class Janken : public SceneAt<route::janken> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        addTitleBand("title_janken.png");
        const Box panel = body().scaled(0.98, 0.86);
        add<Shape>(panel, panelPlate);
        for (const Hand hand : {Hand::rock, Hand::scissors, Hand::paper})
            addHandButton(panel.inset(2.4 * brankWidth).column(int(hand), 3, 2.4 * brankWidth).square(),
                          hand);

        // Added after the hand buttons and before the call text: it has to hide the former and
        // leave the latter readable. It starts out transparent and showChoice() fades it in.
        m_cover = &add<Shape>(screen, Plate{color::base});
        m_cover->setOpacity(0);
        m_call = &add<Text>(safeArea.scaled(0.86), "",
                            TextStyle{.size = 80, .color = color::text[3], .bold = true});
        m_prompt = &addTapPrompt(*this);
    }

    void didHide() override
    {
        makePrizePopUpWindow(m_parent, {params.para->nextPage, afterJanken(params.para->items, m_outcome)});
    }

private:
    using Step = void (Janken::*)();

    void open() override
    {
        m_parent.removePop();
        openLock();
    }

    void addHandButton(const Box& box, Hand hand)
    {
        const ButtonLook look{{QColor(255, 250, 222), 18, color::chosen, 5}, {}, color::chosen};
        auto& button = add<PlateButton>(box, look);
        auto& picture = button.add<Picture>(button.box().scaled(0.8), pictureOf(hand));
        button.onRelease([this, hand, &button, &picture] {
            if (!takePress())
                return;
            button.face().setFill(color::chosen);
            choose(hand, picture);
        });
        m_buttons.push_back(&button);
    }

    // Wraps a step as a callback: running it starts a timer for the step and stashes what after()
    // returns. With the default delay of 0 the step still goes through the timer. Steps that share
    // a key overwrite each other's entry, which is possible because they run strictly one after
    // another.
    Action next(Step step, int delay = 0, const char* stashKey = "janken1_1")
    {
        return [this, step, delay, stashKey] {
            app.appState.timerStash[stashKey] = after(delay, std::bind_front(step, this));
        };
    }

    void sound(Sound name, Action ended) { control.play(Role::action, name, *this, std::move(ended)); }

    void call(const QString& words, Sound name, Action ended)
    {
        m_call->setText(words);
        sound(name, std::move(ended));
    }

    // The battle, step by step.

    void choose(Hand hand, Picture& picture)
    {
        m_hand = hand;
        m_chosen = &picture;
        for (Button* button : m_buttons)
            button->setEnabled(false);
        // Booked before the animation starts, so the food does not depend on the later steps being
        // reached.
        addJankenFood(db, m_outcome);
        click(soundTable::btnGo, next(&Janken::showChoice, 300));
    }

    void showChoice()
    {
        sound("one04.mp3", {});
        // Counted from here, the picture grows until 400 and shrinks from 450 to 850; the cover
        // fades in from 1500 to 1700, and its end starts the battle.
        m_chosen->transition({.scale = 1.2, .time = 400});
        m_chosen->transition({.scale = 1, .time = 400, .delay = 450});
        m_cover->transition({.alpha = 1, .time = 200, .delay = 1500}, next(&Janken::beginBattle));
    }

    void beginBattle()
    {
        for (Button* button : m_buttons)
            button->hide();
        call("バトルかいし！", "police-whistle2.mp3", next(&Janken::callJan, 500));
    }

    void callJan() { call("じゃん", "janken_1.mp3", next(&Janken::callKen)); }
    void callKen() { call("けん", "janken_2.mp3", next(&Janken::showHands)); }

    void showHands()
    {
        const Box field = safeArea.inset(brankWidth);
        addBubble(field.across(0.02, 0.5).down(0.18, 0.86), "janken_fukidashi.png", m_hand);
        addBubble(field.across(0.54, 0.96).down(0, 0.58), "janken_fukidashi2.png",
                  appHand(m_hand, m_outcome));
        call("", "janken_3.mp3", next(&Janken::soundOutcome, 200, "janken1_2"));
    }

    void addBubble(const Box& room, const QString& bubble, Hand hand)
    {
        const Box box = room.fitted(260.0 / 220);
        add<Picture>(box, bubble);
        add<Picture>(box.square().scaled(0.58), pictureOf(hand));
    }

    void soundOutcome()
    {
        sound(m_outcome == JankenOutcome::win ? "win.mp3" : "lose.mp3", next(&Janken::awaitTouch));
    }

    void awaitTouch()
    {
        // Attached only now, so that a touch on the cover cannot end the overlay in the middle of
        // the battle.
        m_cover->onTouch(pressing(soundTable::btnGo, [this] {
            app.engine.scenes.hideOverlay({Effect::slideUp, 400});
        }));
        // The bubbles were added after the prompt and would otherwise lie over it.
        m_prompt->toFront();
        m_prompt->show();
        app.appState.transitionStash["janken1_1"] = m_prompt->blink(2000);
        openLock();
    }

    // Read at construction, while the current scene is still the one that this overlay covers. It
    // must live until didHide() has used it.
    Scene& m_parent = *control.scene();
    const JankenOutcome m_outcome = drawJankenOutcome(app.freshDraw());
    Hand m_hand = Hand::rock;
    std::vector<Button*> m_buttons;
    Picture* m_chosen = nullptr;
    Shape* m_cover = nullptr;
    Text* m_call = nullptr;
    Node* m_prompt = nullptr;
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::janken& params)
{
    return parent.add<Janken>(app, params);
}

} // namespace torvela
