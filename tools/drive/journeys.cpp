/*
 * Builds whole journeys out of press, which taps a name and then lets virtual time run until the
 * screen is ready for the next one. Names are the texts and picture paths on the screen, so a
 * journey works only from the screen it expects; elsewhere the tap throws a DeviceError. Where a
 * right or wrong answer is wanted, the button is worked out from the lesson, the drill or the
 * gate's message.
 */
#include "drive/journeys.h"

#include "control/scene.h"
#include "rules/progress.h"

namespace torvela::journey {
namespace {

// Buttons count from 1. A wrong answer is button 1, or button 2 where 1 is right.
int buttonFor(Answer answer, int right)
{
    if (answer == Answer::right)
        return right;
    return right == 1 ? 2 : 1;
}

} // namespace

void settle(Device& device)
{
    constexpr int step = 50;
    constexpr int patience = 30'000;
    // Up to 600 looks, 50 ms of virtual time apart. The first comes before any waiting, so a
    // screen that is ready costs no time.
    for (int waited = 0; waited < patience; waited += step) {
        // The loading screen opens the lock although it has no buttons.
        const bool ready = device.app().control.lock.acceptsPress() && device.scene() != route::loadDB::name;
        if (ready || device.alert() || device.movie())
            return;
        device.wait(step);
    }
    throw DeviceError("the screen stays locked on " + device.scene());
}

void press(Device& device, const QString& name)
{
    device.tap(name);
    settle(device);
}

QString gateProduct(const QString& message)
{
    // Reads the first and third of the last five characters as single digits: an ending of 3×4=?
    // gives 12.
    const QString question = message.right(5);
    return QString::number(question[0].digitValue() * question[2].digitValue());
}

QString gateButton(Device& device, Answer answer)
{
    const Alert& gate = *device.alert();
    const QString product = gateProduct(gate.message);
    // With buttons 10, 12, 15 and the product 12, the right button is number 2: a right answer
    // gives "12", a wrong one "10". If no button has the product, a right answer gives an empty
    // string, which find refuses.
    return gate.buttons.value(buttonFor(answer, int(gate.buttons.indexOf(product)) + 1) - 1);
}

void signUp(Device& device, int gakunenn, int charaId)
{
    for (const QString& name : QStringList{QString("%1年").arg(gakunenn), "あたらしく　とうろく#1",
                                           QString("anime_%1_egg.png").arg(charaId), "この　たまごに　する",
                                           "この　なまえに　する", "settings_start.png", "✕"})
        press(device, name);
}

TestMaster reachQuestion(Device& device)
{
    Database& db = device.app().db;
    press(device, "top_startBtn.png");
    const LessonOffer offer = offerNextLesson(db);
    // A copy, taken before the presses that follow. There must be a lesson on offer.
    const TestMaster lesson = *offer.lesson;
    press(device, offer.isFirst ? "top_start_goStartBtn1.png" : "top_start_goStartBtn2.png");
    if (isAnswered(db, lesson)) {
        press(device, "start_again.png");
    } else {
        press(device, QString("start_%1.png").arg(lesson.kyokaId));
        press(device, QString("study_%1.png").arg(lesson.kyokaId));
        press(device, "これできろく");
    }
    return lesson;
}

void reachResult(Device& device, Answer answer)
{
    const TestMaster lesson = reachQuestion(device);
    press(device, QString("test_choices%1.png").arg(buttonFor(answer, lesson.right)));
}

void closePopUps(Device& device)
{
    while (device.app().control.scene()->popupGroup) {
        // The button that goes on is the last one made.
        press(device, device.texts().last());
        // The press may have led to an overlay, which is played to its end before the loop looks
        // for another pop-up.
        if (device.overlay()) {
            press(device, "janken_rock.png");
            press(device, "がめんを　タップしてね");
        }
    }
}

void takeLesson(Device& device, Answer answer)
{
    reachResult(device, answer);
    press(device, "result_finish.png");
    closePopUps(device);
}

void runDrill(Device& device, const DrillEntry& drill, int right)
{
    press(device, drill.title);
    press(device, "drill_start.png");
    for (const DrillQuestion& question : drill.detail.detail) {
        // With right at 2, the first two questions are answered rightly and the rest wrongly. Zero
        // or less makes them all wrong.
        const Answer answer = right-- > 0 ? Answer::right : Answer::wrong;
        press(device, QString("drill/%1.png").arg(buttonFor(answer, question.right)));
    }
}

void openBackUp(Device& device)
{
    press(device, "userSelect_backUpBtn.png");
    // The press before this settles once the gate's alert is up, and gateButton needs that alert.
    press(device, gateButton(device, Answer::right));
    press(device, "OK");
}

void passDays(Device& device, int days)
{
    Clock& clock = device.engine().clock;
    clock.setLocalTime(clock.localTime().addDays(days));
}

} // namespace torvela::journey
