// The multiplication questions of the parental gate.
#pragma once

#include "rules/draw.h"

#include <QStringList>

namespace torvela {

struct GateQuestion {
    QString message;
    QStringList answers;
    int rightButton = 0; ///< counted from 1
};

GateQuestion drawGateQuestion(const Draw& draw);

} // namespace torvela
