// The pet on a screen: its egg, its motions, and the switch from one motion to another.
#pragma once

#include "control/scene.h"

namespace torvela {

/// The frame from which a short motion, or the idle one, may be left; and the same for a skill.
inline constexpr int switchFrame = 50;
inline constexpr int skillSwitchFrame = 160;

QString eggPicture(const UserBasic& user);
QString roomPicture(const UserBasic& user, int roomId);

Picture& addEgg(Scene& scene, const Box& square);
/// Makes a touch on the egg wobble it.
void wobbleOnTouch(Scene& scene, Picture& egg);

/// An endless motion, not yet playing; or, before the pet has hatched, its egg and no player.
AnimationObject* addPetOrEgg(Scene& scene, Motion motion, const Box& square);

bool checkFrame1(const AnimationObject& player, int frame);

/// Looks at once and then every 100 ms, on a timer stashed under `timerKey`, until the player has reached the
/// frame, has stopped, or is too short ever to be seen there.
void waitForFrame(Scene& scene, AnimationObject& player, int frame, const QString& timerKey,
                  const Action& then);

struct Performance {
    int lastFrame = switchFrame;
    Action began;
    Action ended;
};

/// Waits for the idle motion's switch frame, runs `act` once from its start, and returns to idle. Its polls
/// are stashed under `top1_1`.
void perform(Scene& scene, AnimationObject& idle, AnimationObject& act, const Performance& performance);

} // namespace torvela
