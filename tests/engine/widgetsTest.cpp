/*
 * Drives the widgets with touches at fixed points and a clock that moves only when told to, then
 * compares what their handlers wrote to `log`. A touch that must do nothing is usually followed by
 * one that must act, so an empty log cannot come from a dead widget. Order matters in the log, as
 * it shows which handler ran first.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/pickerWheel.h"
#include "engine/widgets/textField.h"
#include "support/bareEngine.h"

#include <QCoreApplication>
#include <QInputMethodEvent>

namespace torvela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Widgets = BareEngine;

TEST_F(Widgets, AButtonActsOnlyOnAReleaseOnItself)
{
    auto& button = root.add<PlateButton>(Box{0, 0, 100, 50}, ButtonLook{});
    button.onRelease(noting("released"));
    // The pressed look is read from the picture itself, at a point inside the button.
    const auto isPressed = [&] { return stage.snapshot().pixelColor(20, 20) != Qt::white; };

    stage.press({10, 10});
    EXPECT_TRUE(isPressed());
    stage.move({200, 10});
    EXPECT_FALSE(isPressed());
    stage.release({200, 10});

    // The finger does not move, but a node put over the button meanwhile takes the release. It
    // must go again, or it would swallow the later taps too.
    stage.press({10, 10});
    Node& cover = root.add(stage.screen());
    cover.swallowTouches();
    stage.release({10, 10});
    cover.remove();

    button.setEnabled(false);
    tap({10, 10});
    EXPECT_THAT(log, IsEmpty());

    button.setEnabled(true);
    tap({10, 10});
    EXPECT_THAT(log, ElementsAre("released"));
}

TEST_F(Widgets, ASmallControlIsReachedOverAFingertipSquareThatStaysOnTheScreen)
{
    // A 20 x 30 button in the top-left corner, and a scaled-down one in the middle of the screen.
    auto& corner = root.add<PlateButton>(Box{0, 0, 20, 30}, ButtonLook{});
    corner.onRelease(noting("corner"));
    auto& middle = root.add(Box{300, 160, 40, 40});
    middle.setScale(0.5);
    middle.add(Box{-10, -10, 20, 20}).onTap(noting("middle"));

    // The corner's square is pushed inwards: centred on the button it would end near 32 across,
    // yet 43 hits and 45 misses. The middle button reaches only 5 from its centre at half scale,
    // but 21.5 hits and 23 misses, so the square does not shrink with it.
    for (const QPointF at : {QPointF(43, 43), QPointF(320 - 21.5, 180), QPointF(320, 180 + 21.5)})
        tap(at);
    for (const QPointF at : {QPointF(45, 10), QPointF(10, 45), QPointF(320 + 23, 180)})
        tap(at);
    EXPECT_THAT(log, ElementsAre("corner", "middle", "middle"));
}

TEST_F(Widgets, InAListADragIsNoTapAndAFlickGlidesOnWithinItsEnds)
{
    auto& list = root.add<ScrollView>(Box{0, 100, 200, 200});
    list.setContentHeight(1000);
    list.content().add(Box{0, 0, 200, 1000}).onTap(noting("tap"));

    stage.press({50, 280});
    // Four moves of 20 in 20 ms each: the offset becomes 280 - 200 = 80, and the finger is still
    // fast when it lifts.
    for (int y = 260; y >= 200; y -= 20) {
        clock.advance(20);
        stage.move({50, double(y)});
    }
    stage.release({50, 200});
    EXPECT_EQ(list.offset(), 80);
    clock.advance(200);
    EXPECT_GT(list.offset(), 150);
    tap({50, 200}); // stops the glide
    clock.advance(1000);
    tap({50, 50}); // the content is there, but clipped
    EXPECT_THAT(log, IsEmpty());

    // Far more than there is to scroll: the end is at 1000 - 200 = 800.
    stage.wheel({50, 200}, 5000);
    clock.advance(1000);
    EXPECT_EQ(list.offset(), 800);
    tap({50, 200});
    EXPECT_THAT(log, ElementsAre("tap"));
}

TEST_F(Widgets, APickerComesToRestOnARow)
{
    auto& wheel = root.add<PickerWheel>(Box{0, 0, 100, 200}, QStringList{"a", "b", "c", "d", "e"}, 1);
    clock.advance(0);
    EXPECT_EQ(wheel.chosenRow(), 1);
    stage.press({50, 150});
    stage.release({50, 85});
    // Dragged up by 65, which is two rows on from row 1. The choice holds from the release, before
    // the wheel has had time to settle.
    EXPECT_EQ(wheel.chosenRow(), 3);
    clock.advance(1000);
    // 80 above the middle of the wheel, two rows back from row 3.
    tap({50, 20});
    EXPECT_EQ(wheel.chosenRow(), 1);
}

TEST_F(Widgets, ATextFieldTakesTheInputMethodsTextAndATouchBesideItOnlyEndsEditing)
{
    // A Qt graphics scene gives its items the focus only while it is active, so the activation is
    // sent by hand.
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&stage.graphics(), &activation);
    // Lies under the field and would log "tap" if the touch that ends editing went through.
    root.add(stage.screen()).onTap(noting("tap"));
    auto& field = root.add<TextField>(Box{0, 0, 200, 40}, "なまえ");
    field.onEditing(noting("began"), noting("ended"));

    tap({100, 20});
    QInputMethodEvent conversion;
    conversion.setCommitString("さくら");
    QCoreApplication::sendEvent(&stage.graphics(), &conversion);
    tap({300, 300});
    EXPECT_EQ(field.text(), "さくら");
    EXPECT_THAT(log, ElementsAre("began", "ended"));
}

TEST_F(Widgets, TextShrinksToFitAndNoLineBeginsWithAFullStop)
{
    // Ten characters of 20 are 200 wide; halved to fit 100, they are 10 high.
    EXPECT_NEAR(root.add<Text>(Box{0, 0, 100, 40}, "あいうえおかきくけこ", TextStyle{20}).extent().height(),
                10, 0.1);

    // Five characters fit a line, so at least the fifth goes down with the full stop.
    auto& wrapped = root.add<Text>(Box{0, 0, 100, 100}, "あいうえお。", TextStyle{.size = 20, .wrap = true});
    const std::vector<TextLine> lines = wrapped.lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_GE(lines[1].text.size(), 2);
    EXPECT_TRUE(lines[1].text.endsWith("お。"));
    // At full size this would be 40 lines of five, 800 high.
    wrapped.setText(QString("あ").repeated(200));
    EXPECT_LE(wrapped.extent().height(), 100);
}

TEST_F(Widgets, AlertsAreModalAndComeOneAfterTheOther)
{
    root.add(stage.screen()).onTap(noting("tap"));
    // No button and button 0 are both logged as "0".
    const auto note = [this](std::optional<int> button) { log.append(QString::number(button.value_or(0))); };
    engine.dialogs.showAlert(root, {"first", "", {"OK"}}, note);
    engine.dialogs.showAlert(root, {"second", "", {"a", "b", "c", "d", "e"}}, note);
    tap({5, 5});
    EXPECT_TRUE(engine.backKey());
    EXPECT_EQ(engine.dialogs.alert()->title, "second");
    // Hits the last of the five buttons, index 4.
    tap({400, 205});
    EXPECT_THAT(log, ElementsAre("0", "4"));
    EXPECT_FALSE(engine.backKey());
}

} // namespace
} // namespace torvela
