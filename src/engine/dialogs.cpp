/*
 * Shows alert boxes one at a time and a spinning activity indicator, each on its own layer. The
 * front of the queue is the alert on screen and the rest wait behind it. Closing a box takes its
 * entry off the queue, builds the box of the next one and only then tells the listener.
 */
#include "engine/dialogs.h"

#include "engine/widgets/button.h"

#include <QPainter>

namespace torvela {
namespace {

class ActivityIndicator : public Shape {
public:
    ActivityIndicator(Node& parent, const Box& box) : Shape(parent, box, Plate{QColor(40, 50, 70, 170), 14})
    {
        // Most waits are over before anyone would miss it, and it would only flash.
        setOpacity(0);
        transition({.alpha = 1, .time = 150, .delay = 350});
        // The spokes depend only on the clock, so a repaint at each tick is all that turns them.
        stage().clock().everyTick(*this, [this] { update(); });
    }

protected:
    void draw(QPainter& painter) override
    {
        constexpr int spokes = 12;
        constexpr int msPerSpoke = 80;
        Shape::draw(painter);
        // One step of 30 degrees every 80 ms, so a full turn takes 960 ms. At 1000 ms the step is
        // 12, which wraps to 0.
        painter.rotate(double(stage().clock().now() / msPerSpoke % spokes) * 360 / spokes);
        for (int spoke = 1; spoke <= spokes; ++spoke) {
            painter.rotate(360.0 / spokes);
            // The spokes fade in around the circle, from an alpha of 21 for the first to 255 for
            // the last.
            painter.setPen(
                QPen(QColor(255, 255, 255, 255 * spoke / spokes), 3.5, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QLineF(0, -10, 0, -18));
        }
    }
};

} // namespace

Dialogs::Dialogs(Stage& stage)
    : m_stage(stage), m_indicatorLayer(stage.dialogLayer().add()), m_alertLayer(stage.dialogLayer().add())
{
}

void Dialogs::showAlert(QObject& owner, Alert alert, Listener listener)
{
    m_alerts.push_back({std::move(alert), &owner, std::move(listener)});
    if (!m_box)
        buildBox();
}

void Dialogs::setActivityIndicator(bool on)
{
    if (on && !m_indicator)
        m_indicator = &m_indicatorLayer.add<ActivityIndicator>(m_stage.screen().sized(64, 64));
    else if (!on && m_indicator)
        m_indicator->remove();
}

void Dialogs::buildBox()
{
    constexpr double width = 470;
    constexpr double margin = 18;
    constexpr double titleHeight = 26;
    constexpr double buttonHeight = 44;
    const QColor ink(45, 50, 65);
    const Alert& alert = m_alerts.front().alert;

    // An input being typed into must not keep receiving keys behind the box.
    m_stage.setKeyboardFocus(nullptr);
    m_box = &m_alertLayer.add();
    // The shade covers the whole screen and takes the touches that miss the box, so nothing
    // beneath reacts while an alert is up.
    m_box->add<Shape>(m_stage.screen(), Plate{QColor(0, 0, 0, 110)}).swallowTouches();

    // The message is laid out first, in the largest room it may take, because the height of the
    // panel follows from its measured height.
    const Box mostForMessage = m_stage.safeArea().sized(width - 2 * margin, m_stage.safeArea().h - 150);
    auto& message =
        m_box->add<Text>(mostForMessage, alert.message, TextStyle{17, ink, Qt::AlignHCenter, true});
    const double messageHeight = alert.message.isEmpty() ? 0 : message.extent().height() + margin;

    // A message 40 high gives 26 + (40 + 18) + 44 + 3 * 18 = 182. Without a message its margin
    // goes too, and the panel is 124 high.
    const Box panel =
        m_stage.safeArea().sized(width, titleHeight + messageHeight + buttonHeight + 3 * margin);
    // Made after the message, which had to be measured first, so it must be put beneath it or it
    // would cover the text.
    m_box->add<Shape>(panel, Plate{Qt::white, margin}).stackBefore(&message);
    Box inside = panel.inset(margin);
    m_box->add<Text>(inside.cutTop(titleHeight), alert.title,
                     TextStyle{.size = 20, .color = ink, .bold = true});
    const Box buttons = inside.cutBottom(buttonHeight);
    // Centred in what the title and the buttons leave, which puts one margin above and one below
    // it.
    message.setPos(inside.centre());

    const ButtonLook look{{QColor(228, 241, 255), 12}, {18, QColor(10, 100, 210)}};
    for (int i = 0; i < alert.buttons.size(); ++i)
        m_box->add<PlateButton>(buttons.column(i, int(alert.buttons.size()), 8), look, alert.buttons[i])
            .onRelease([this, i] { close(i + 1); });
}

void Dialogs::close(std::optional<int> button)
{
    if (!m_box)
        return;
    // The entry leaves the queue before anything else happens. A listener that shows another alert
    // thus finds the queue in order: its box comes at once if none is up, or waits its turn.
    const Pending closed = std::move(m_alerts.front());
    m_alerts.pop_front();
    m_box->remove();
    if (!m_alerts.empty())
        buildBox();
    // The box closes in any case, but an owner that has gone is not told.
    if (closed.owner)
        notify(closed.listener, button);
}

} // namespace torvela
