/*
 * Puts the pet or its egg on a scene and sets it moving. The egg is wobbled by a row of delayed
 * transitions. A performance works on two animation objects, one shown and one hidden: `perform`
 * polls the idle one until it may be left, swaps in the act, polls that in turn and swaps back.
 * Both waits use the same timer key, so a newer handle takes the place of the older.
 */
#include "control/petMotion.h"

namespace torvela {
namespace {

constexpr int pollMs = 100;
// Multiplied before it is divided, as 100 / 1000 in integers would be 0.
constexpr int framesPerPoll = pollMs * Clock::ticksPerSecond / 1000;
constexpr auto performanceTimer = "top1_1";

void switchMotion(AnimationObject& from, AnimationObject& to, int loop)
{
    from.pause();
    from.hide();
    // Its own animation is set again so that it runs from the start and not from where it was last
    // paused.
    to.setAnimation(*to.animation());
    to.setLoop(loop);
    to.show();
    to.play();
}

void wobble(Scene& scene, Picture& egg)
{
    const std::vector<Transition> steps{{.position = egg.pos() - QPointF(0, 10), .time = 100},
                                        {.rotation = -10, .time = 100},
                                        {.rotation = 10, .time = 100},
                                        {.rotation = -10, .time = 100},
                                        {.rotation = 0, .time = 100},
                                        {.position = egg.pos(), .time = 200}};
    int delay = 0;
    for (size_t number = 1; Transition step : steps) {
        // Each step waits for the sum of the times before it: 0, 100, 200, 300, 400 and 500 ms.
        // The last takes 200, so the wobble ends after 700.
        step.delay = std::exchange(delay, delay + step.time);
        // Only the last step frees the lock, so no press is taken in mid-wobble. The comparison
        // must come before `number` is raised in the key below.
        const Action done = number == steps.size() ? scene.control.lock.releaseLater() : Action();
        scene.app.appState.transitionStash["newTransition_top_" + QString::number(number++)] =
            egg.transition(step, done);
    }
}

} // namespace

QString eggPicture(const UserBasic& user)
{
    return QString("anime_%1_egg.png").arg(user.charaId);
}

QString roomPicture(const UserBasic& user, int roomId)
{
    return QString("top_BG_%1_%2.png").arg(user.charaId).arg(roomId);
}

Picture& addEgg(Scene& scene, const Box& square)
{
    auto& egg = scene.add<Picture>(square, eggPicture(scene.db.user()));
    egg.setObjectName("@pet");
    return egg;
}

void wobbleOnTouch(Scene& scene, Picture& egg)
{
    egg.onTouch([&scene, &egg] {
        if (!scene.takePress())
            return;
        scene.control.play(Role::action, soundTable::chara, scene);
        wobble(scene, egg);
    });
}

AnimationObject* addPetOrEgg(Scene& scene, Motion motion, const Box& square)
{
    // Level 0 is the egg. Callers have to allow for the null that comes back.
    if (scene.db.user().charaLevel == 0) {
        addEgg(scene, square);
        return nullptr;
    }
    AnimationObject& pet = scene.addPlayer(scene.app.ssdatas.motion(scene.db.user().charaId, motion), square);
    pet.setObjectName("@pet");
    return &pet;
}

bool checkFrame1(const AnimationObject& player, int frame)
{
    return player.frame() >= frame;
}

void waitForFrame(Scene& scene, AnimationObject& player, int frame, const QString& timerKey,
                  const Action& then)
{
    // A look can miss the last frames, so the goal is kept one poll short of the end. If a poll
    // were 6 frames, a motion of 40 asked for frame 50 would be left from frame 34.
    const int reachable = std::min(frame, player.frameCount() - framesPerPoll);
    if (checkFrame1(player, reachable) || !player.isPlaying()) {
        // Cancelled before `then` runs, since `then` may itself start a new wait, as `perform`
        // does.
        scene.control.cancelAllTimers();
        return then();
    }
    scene.app.appState.timerStash[timerKey] = scene.after(pollMs, [&scene, &player, frame, timerKey, then] {
        waitForFrame(scene, player, frame, timerKey, then);
    });
}

void perform(Scene& scene, AnimationObject& idle, AnimationObject& act, const Performance& performance)
{
    const Action returnToIdle = [&idle, &act, performance] {
        switchMotion(act, idle, 0);
        notify(performance.ended);
    };
    // `act` is played with a loop of 1, so its wait also ends if it stops before `lastFrame`.
    waitForFrame(scene, idle, switchFrame, performanceTimer,
                 [&scene, &idle, &act, performance, returnToIdle] {
                     switchMotion(idle, act, 1);
                     notify(performance.began);
                     waitForFrame(scene, act, performance.lastFrame, performanceTimer, returnToIdle);
                 });
}

} // namespace torvela
