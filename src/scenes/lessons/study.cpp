// The timed study: a stopwatch beside the target time, and the pet studying along.

#include "control/furniture.h"
#include "control/petMotion.h"
#include "control/popUp.h"
#include "rules/stopwatch.h"
#include "rules/timeTexts.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// Times the study with a stopwatch that is driven by clock ticks. run() starts the ticks and keeps
// the screen awake, and pause_game() undoes both before a pop-up opens. The finish button and the
// stopwatch's cap share one action, which asks whether to record the time; agreeing takes the
// elapsed milliseconds to the check question, while m_resume goes back to run().
class Study : public SceneAt<route::study> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        const TestMaster& lesson = params.master;
        addTitleBand("title_study.png");
        addBackButton(leaving(route::sub_detail{lesson.kyokaId, lesson.no}));
        addRoundButton(rightCorner(), "com_home.png", leaving(route::top{}));
        m_pet = addPetOrEgg(*this, Motion::study, petSquare());

        const Box right = body().across(0.52, 0.98);
        const Box clockFace = right.down(0.01, 0.46);
        add<Shape>(clockFace, panelPlate);
        m_counter = &add<Text>(clockFace.down(0.1, 0.64).scaled(0.88, 1), m_stopwatch.text(),
                               TextStyle{.size = 54, .color = color::text[3], .bold = true});
        add<Text>(clockFace.down(0.66, 0.92).scaled(0.88, 1), targetTimeText(lesson),
                  TextStyle{21, color::text[2]});

        const Box buttons = right.down(0.5, 0.99);
        addPlateButton(*this, buttons.row(0, 2, brankWidth), "study_pause.png",
                       pressing(soundTable::btnGo, [this] { showPause(); }));
        addPlateButton(*this, buttons.row(1, 2, brankWidth), QString("study_%1.png").arg(lesson.kyokaId),
                       m_finish);
    }

    // Covers the ways out that do not pass through pause_game(), such as the back and home
    // buttons.
    void didHide() override { app.engine.host.keepScreenAwake(false); }

private:
    void open() override
    {
        // Pending ticks mean that the stopwatch is running. When a pop-up has already stopped
        // them, coming back to the app must not open another one on top.
        app.engine.lifeCycle.listen(*this, SystemEvent::resume, [this] {
            if (m_ticks.isPending() && takePress())
                showPause();
        });
        run();
    }

    /// As large as half the width, or the height below the title band, allows.
    Box petSquare() const
    {
        Box left = safeArea.across(0, 0.5);
        // cutTop() wants a height, not a position, hence the subtraction: with a band ending at 60
        // and a safe area starting at 10, it cuts 50 and the stroke width.
        left.cutTop(titleBand().bottom() - safeArea.y + strokeWidth);
        const double side = std::min(left.w, left.h);
        return left.sized(side, side);
    }

    Action leaving(const Route& target)
    {
        return [this, target] {
            if (!takePress())
                return;
            // Stopped before the click sound, so that the cap cannot bring up the record question
            // while the scene is being left. The target is captured by value because the action
            // outlives this call.
            m_ticks.cancel();
            click(soundTable::btnBack, [this, target] { leaveFor(target); });
        };
    }

    // Serves both the first start and the return from a pop-up, which is why it begins by removing
    // one.
    void run()
    {
        removePop();
        m_stopwatch.runFrom(app.engine.clock.now());
        m_ticks = app.engine.clock.everyTick(*this, [this] { tick(); });
        app.engine.host.keepScreenAwake(true);
        if (m_pet)
            m_pet->play();
        openLock();
    }

    void tick()
    {
        switch (m_stopwatch.tick(app.engine.clock.now())) {
        case Stopwatch::Tick::sameSecond: break;
        // The text is rewritten only when the second changes, not on each tick.
        case Stopwatch::Tick::newSecond: m_counter->setText(m_stopwatch.text()); break;
        case Stopwatch::Tick::capped:
            // Cancelled first, so that no further tick can report the cap and run m_finish a
            // second time.
            m_ticks.cancel();
            m_finish();
            break;
        }
    }

    void pause_game()
    {
        app.engine.host.keepScreenAwake(false);
        m_ticks.cancel();
        pausePlayers();
    }

    void showPause()
    {
        pause_game();
        PopUp& popUp = makePopUpWindow(*this, CloseButton::without);
        popUp.add<Text>(popUp.popup_base.down(0.1, 0.7).scaled(0.8), "いちじ　ていしちゅう",
                        TextStyle{36, color::text[3]});
        popUp.addButton(popUp.footButton(), "はじめる", m_resume);
    }

    void askToRecord()
    {
        pause_game();
        PopUp& popUp = makePopUpWindow(*this, CloseButton::without);
        const Box lines = popUp.popup_base.scaled(0.84, 1);
        popUp.add<Text>(lines.down(0.12, 0.3), "この時間をきろくしますか？", TextStyle{28, color::text[3]});
        // Shows the text last written on the counter, whereas the route below carries the
        // stopwatch's own milliseconds.
        popUp.add<Text>(lines.down(0.34, 0.66), m_counter->text(),
                        TextStyle{.size = 60, .color = color::text[2], .bold = true});
        const Box buttons = lines.down(0.74, 0.93);
        popUp.addButton(buttons.across(0, 0.58), "これできろく", pressing(soundTable::btnGo, [this] {
                            control.goTo(route::test{params.master, m_stopwatch.elapsedMs()});
                        }));
        popUp.addButton(buttons.across(0.63, 1), "やめる", m_resume);
        openLock();
    }

    // Built with the scene, before create() passes it to the finish button; tick() runs the same
    // action at the cap.
    const Action m_finish = pressing(soundTable::btnGo, [this] { askToRecord(); });
    const Action m_resume = pressing(soundTable::btnBack, [this] { run(); });
    Stopwatch m_stopwatch;
    Clock::Handle m_ticks; ///< pending while the stopwatch runs
    AnimationObject* m_pet = nullptr;
    Text* m_counter = nullptr;
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::study& params)
{
    return parent.add<Study>(app, params);
}

} // namespace torvela
