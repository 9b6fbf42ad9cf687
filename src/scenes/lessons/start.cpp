// A lesson's start screen: its title, its movie, and the way to the study or straight to a retry.

#include "control/furniture.h"
#include "control/lessonMovie.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

class Start : public SceneAt<route::start> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        const TestMaster& lesson = params.master;
        addTitleBand("title_start.png");
        addBackButton(route::sub_detail{lesson.kyokaId, lesson.no});
        addHomeButton();

        // From the bottom up: the start button, the movie button above it, and the title over both.
        Box panel = body().inset(brankWidth, strokeWidth);
        const auto cutButton = [this, &panel] {
            return panel.cutBottom(1.1 * titleSize, brankWidth).scaled(0.5, 1);
        };
        const Box startButton = cutButton();
        if (!lesson.movieUrl.isEmpty())
            addPlateButton(*this, cutButton(), "com_movie_1.png",
                           pressing(soundTable::btnGo, [this] { playLessonMovie(*this, params.master); }));
        panel.cutBottom(0, brankWidth);
        add<Shape>(panel, panelPlate);
        addLessonTitle(*this, panel.scaled(0.8, 1), lesson.title, LineLimit::textArea, {});

        const QString picture =
            isAnswered(db, lesson) ? "start_again.png" : QString("start_%1.png").arg(lesson.kyokaId);
        addPlateButton(*this, startButton, picture, pressing(soundTable::btnGo, [this] { begin(); }));
    }

private:
    void begin()
    {
        if (isAnswered(db, params.master))
            control.goTo(route::test{params.master});
        else
            leaveFor(route::study{params.master});
    }
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::start& params)
{
    return parent.add<Start>(app, params);
}

} // namespace torvela
