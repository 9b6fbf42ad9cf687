// One question of a drill: its picture, its time bar and its answer buttons.

#include "scenes/scenes.h"

namespace torvela {
namespace {

// Control passes along a chain: create lays out the screen, open starts the clock, and a press on
// an answer button runs answer, mark and goOn in turn. The last of these either closes the drill
// or passes the run on with its question number raised.
class DrillTest : public SceneAt<route::drill_test> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        addBackground(Qt::white);
        // The strips are cut from rest in a fixed order. The time bar is cut after the footer and
        // so lies directly above it, and the picture takes what remains.
        Box rest = safeArea;
        addHeader(rest.cutTop(0.75 * titleSize));
        addFooter(rest.cutBottom(1.05 * titleSize));
        addTimeBar(rest.cutBottom(brankWidth));

        const DrillMaster& drill = m_run.master.detail;
        // %1 stands in the pattern twice, so four arguments fill five places: grade 4, kyokaId 2,
        // stage 3 and question 1 give drill/4/4_2_3_1.png.
        add<Picture>(rest.inset(2), QString("drill/%1/%1_%2_%3_%4.png")
                                        .arg(app.appState.gakunenn)
                                        .arg(drill.kyokaId)
                                        .arg(drill.stage)
                                        .arg(m_run.thisQNo));
    }

private:
    void open() override
    {
        // The target is held in seconds and the clock wants milliseconds. A target of 10 gives
        // 10000, and the bar turns red after 10000 / 5 * 4 = 8000 ms. The end of the shrinking has
        // no callback, so the question stays open when the bar is empty.
        const int time = m_question.targetTime * 1000;
        m_shrinking = m_timeBar->transition({.xScale = 0, .time = time});
        app.appState.transitionStash["newTran_drill_1"] = m_shrinking;
        app.appState.timerStash["newTimer_drill_1"] =
            after(time / 5 * 4, [this] { m_timeBar->setFill(Qt::red); });
        openLock();
    }

    void addHeader(const Box& box)
    {
        add<Shape>(Box{0, 0, screen.w, box.bottom()}, Plate{color::drill[1]});
        const Box inside = box.inset(brankWidth, 5);
        add<Text>(inside.across(0, 0.48), m_run.master.title,
                  TextStyle{.size = 22, .color = Qt::white, .align = Qt::AlignLeft, .bold = true});
        add<Text>(inside.across(0.5, 0.74),
                  QString("%1問目/%2問中").arg(m_run.thisQNo).arg(m_run.result.size()),
                  TextStyle{20, Qt::white});

        // The button and the back key share one action, so both give up the drill in the same way.
        const Action cancel =
            pressing(soundTable::btnGo, [this] { leaveFor(route::drill_detail{m_run.master.no}); });
        const ButtonLook look{{Qt::white, Plate::round}, {17, color::drill[1]}};
        add<PlateButton>(inside.across(0.77, 1), look, "ドリルを中止").onRelease(cancel);
        onBackKey(cancel);
    }

    void addTimeBar(const Box& box)
    {
        const Box track{0, box.y, screen.w, box.h};
        add<Shape>(track, Plate{color::drill[3]});
        m_timeBar = &add<Shape>(track, Plate{color::drill[2]});
        // Anchored at its left edge, the bar shrinks towards the left instead of towards its
        // middle.
        m_timeBar->setAnchor(0, 0.5);
    }

    void addFooter(const Box& box)
    {
        add<Shape>(Box{0, box.y, screen.w, screen.h - box.y}, Plate{color::drill[1]});
        const ButtonLook look{{color::drill[3], 14}, {}, color::drill[2]};
        // Answers count from 1, as do the picture names and the right answer, while columns count
        // from 0.
        for (int number = 1; number <= m_question.buttonNum; ++number) {
            auto& button = add<PlateButton>(
                box.inset(brankWidth, strokeWidth).column(number - 1, m_question.buttonNum, brankWidth),
                look);
            button.add<Picture>(button.box().inset(3).square(), QString("drill/%1.png").arg(number));
            button.onRelease([this, number] { answer(number == m_question.right); });
        }
    }

    void answer(bool right)
    {
        if (!takePress())
            return;
        m_shrinking.cancel();
        click(soundTable::btnGo, [this, right] { mark(right); });
    }

    void mark(bool right)
    {
        // Questions count from 1 and results from 0, so question 1 writes entry 0. The vector
        // already has an entry for each question, because its size serves as the number of
        // questions.
        m_run.result.at(m_run.thisQNo - 1) = right ? 1 : 0;
        add<Text>(safeArea, right ? "◯" : "✕", TextStyle{0.9 * safeArea.h, QColor(255, 0, 0, 128)});
        control.play(Role::BGM, right ? soundTable::right : "incorrect2.mp3", *this, [this] { goOn(); });
    }

    void goOn()
    {
        // With five results, question 5 leads to the result screen, while question 4 raises the
        // number to 5 and goes on.
        if (m_run.thisQNo == std::ssize(m_run.result))
            return leaveFor(route::drill_result{m_run, finishDrill(db, m_run.master, m_run.result, today())});
        ++m_run.thisQNo;
        control.goTo(route::drill_goNext{m_run}, {Effect::fromRight, 0});
    }

    route::DrillRun& m_run = params.run;
    // Members are initialised in the order of declaration, so m_run has to stand above this line.
    // The question is a copy and does not change when goOn raises thisQNo.
    const DrillQuestion m_question = m_run.master.detail.detail.at(m_run.thisQNo - 1);
    Shape* m_timeBar = nullptr;
    Clock::Handle m_shrinking;
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::drill_test& params)
{
    return parent.add<DrillTest>(app, params);
}

} // namespace torvela
