#include "control/lessonMovie.h"

#include "control/movie.h"
#include "control/prizeChain.h"

namespace torvela {

void playLessonMovie(Scene& scene, const TestMaster& lesson, MovieFood* food)
{
    const auto awards = std::make_shared<Awards>();
    const Action record = [&scene, lesson, food, awards] {
        const MovieFood earned = food ? std::exchange(*food, MovieFood::none) : MovieFood::none;
        *awards = openLessonMovie(scene.db, lesson, earned, scene.today());
    };
    playMovie(scene, lesson.movieUrl, record, [&scene, awards] { announceAfter(scene, 1000, *awards); });
}

} // namespace torvela
