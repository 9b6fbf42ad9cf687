/*
 * Shows m_on twice, by the track's colour, which setOn() changes at once, and by the knob's place,
 * to which it slides.
 */
#include "engine/widgets/switch.h"

namespace torvela {
namespace {

QColor trackColor(bool on)
{
    return on ? QColor(76, 200, 84) : QColor(190, 194, 200);
}

} // namespace

Switch::Switch(Node& parent, const Box& box, bool on)
    : Button(parent, box), m_on(on), m_track(add<Shape>(this->box(), Plate{trackColor(on), Plate::round})),
      m_knob(add<Shape>(this->box().square().inset(3), Plate{Qt::white, Plate::round}))
{
    setObjectName("@switch");
    m_knob.setPos(knobPosition());
}

void Switch::setOn(bool on)
{
    m_on = on;
    m_track.setFill(trackColor(on));
    m_slide.cancel();
    m_slide = m_knob.transition({.position = knobPosition(), .time = 150, .easing = QEasingCurve::OutQuad});
}

QPointF Switch::knobPosition() const
{
    // In a box of 100 by 60 the knob rests 20 left or right of the middle.
    return {(m_on ? 0.5 : -0.5) * (box().w - box().h), 0};
}

} // namespace torvela
