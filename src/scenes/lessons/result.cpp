// The result of a check question: right or wrong, the pet's reaction, the movie and the awards.

#include "control/furniture.h"
#include "control/lessonMovie.h"
#include "control/petMotion.h"
#include "control/prizeChain.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// Shows pictures picked by the number behind the answer, then starts the pet and, 300 later, the
// sound; the lock opens only with the sound. From there the child may watch the movie, if the
// lesson has one, or finish, which leads on by way of the awards.
class Result : public SceneAt<route::result> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        const int testValue = int(params.outcome.answer);
        addBackground();
        add<Picture>(screen.across(0, 0.5), QString("result_BG_%1.png").arg(testValue), Fit::cover);
        const double side = std::min(safeArea.w / 2, safeArea.h - titleSize - strokeWidth - brankWidth);
        m_pet = addPetOrEgg(*this, isRight() ? Motion::right : Motion::wrong,
                            safeArea.across(0, 0.5).sized(side, side));

        // Each cutBottom() takes a slice off this box, so the finish button lies lowest and the
        // movie button above it. Without a movie nothing more is cut and the two pictures share
        // the larger rest.
        Box right = safeArea.across(0.5, 1).inset(1.6 * brankWidth, 1.2 * brankWidth);
        addPlateButton(*this, right.cutBottom(1.1 * titleSize, brankWidth), "result_finish.png",
                       pressing(soundTable::btnGo, [this] { finish(); }));
        if (!params.master.movieUrl.isEmpty())
            addPlateButton(
                *this, right.cutBottom(1.1 * titleSize, brankWidth), "com_movie_1.png",
                pressing(soundTable::btnGo, [this] { playLessonMovie(*this, params.master, &m_movieFood); }));
        add<Picture>(right.down(0, 0.47), QString("result_%1.png").arg(testValue));
        add<Picture>(right.down(0.47, 1),
                     QString("result_%1_%2.png").arg(testValue).arg(params.outcome.messageVariant));
    }

private:
    bool isRight() const { return params.outcome.answer == Answer::right; }

    void open() override
    {
        if (m_pet)
            m_pet->play();
        after(300, [this] {
            control.play(Role::BGM, isRight() ? soundTable::right : "stupid3.mp3", *this);
            openLock();
        });
    }

    void finish()
    {
        const LessonOutcome& outcome = params.outcome;
        // Only a completed grade without awards skips the prize chain. With awards the chain comes
        // first and ends at the finish screen; an uncompleted grade goes through it to the top
        // screen, even with an empty list.
        if (outcome.completesGrade && outcome.awards.empty())
            return control.goTo(route::finish{});
        pausePlayers();
        makePrizePopUpWindow(
            *this, {outcome.completesGrade ? Route(route::finish{}) : route::top{}, outcome.awards});
    }

    AnimationObject* m_pet = nullptr;
    // A member because playLessonMovie() is given its address, which must stay valid after
    // create() has returned.
    MovieFood m_movieFood = isRight() ? MovieFood::none : MovieFood::extra;
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::result& params)
{
    return parent.add<Result>(app, params);
}

} // namespace torvela
