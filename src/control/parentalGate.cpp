/*
 * Asks one drawn question in a dialog and, depending on the button that comes back, runs `passed`,
 * `dismissed` or, after a second alert, `afterWrong`.
 */
#include "control/parentalGate.h"

#include "rules/gateQuestions.h"

namespace torvela {

void openParentalGate(Scene& scene, const ParentalGate& gate)
{
    const GateQuestion question = drawGateQuestion(scene.app.freshDraw());
    // Copies the gate, because it runs after this function has returned.
    const Action refuse = [&scene, gate] { scene.tell({"入力エラー", gate.wrongMessage}, gate.afterWrong); };
    scene.ask({"おうちのかたへ", question.message, question.answers},
              [&scene, gate, refuse, right = question.rightButton](std::optional<int> button) {
                  if (!button)
                      gate.dismissed();
                  else if (button == right)
                      gate.passed();
                  else
                      scene.after(followUpDelay, refuse);
              });
}

} // namespace torvela
