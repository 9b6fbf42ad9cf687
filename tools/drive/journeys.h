// The ways that a child goes again and again, on the real screens. Each ends with the screen at rest.
#pragma once

#include "drive/device.h"

namespace torvela::journey {

/// Waits until the screen takes a press again or shows an alert or a movie. Throws if that never comes.
void settle(Device& device);

/// Taps, and settles.
void press(Device& device, const QString& name);

/// What the message of the parental gate asks for.
QString gateProduct(const QString& message);

/// The button of the parental gate that is up: the one with the true product, or another.
QString gateButton(Device& device, Answer answer);

/// From the grade screen, into the grade's first empty slot, to the home screen.
void signUp(Device& device, int gakunenn = 1, int charaId = 1);

/// From the home screen to the check question of the lesson on offer, which it returns.
TestMaster reachQuestion(Device& device);

/// From the home screen through the lesson on offer to its result screen.
void reachResult(Device& device, Answer answer);

/// Closes the pop-ups of a prize chain, a janken bonus and a hatching, for as long as they come.
void closePopUps(Device& device);

/// From the home screen through the lesson on offer, and back home or to the completion screen.
void takeLesson(Device& device, Answer answer = Answer::right);

/// From the drill list through a drill to its score, with the first `right` questions answered rightly.
void runDrill(Device& device, const DrillEntry& drill, int right = 10);

/// From the grade screen through the gate and the help to the backup screen.
void openBackUp(Device& device);

/// Sets the date forward, or back.
void passDays(Device& device, int days);

} // namespace torvela::journey
