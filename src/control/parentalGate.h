// The parental gate: a multiplication question that keeps children from the adults' parts of the app.
#pragma once

#include "control/scene.h"

namespace torvela {

/// An alert that follows a press in another opens this much later.
inline constexpr int followUpDelay = 10;

/// Exactly one of the three actions runs.
struct ParentalGate {
    Action passed;
    Action dismissed;
    QString wrongMessage;
    Action afterWrong;
};

void openParentalGate(Scene& scene, const ParentalGate& gate);

} // namespace torvela
