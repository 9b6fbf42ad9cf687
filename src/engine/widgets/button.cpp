/*
 * Turns a touch into a pressed look and, on release, an action. The base class tracks whether the
 * finger is on the button and calls `showPressed` only when that changes; the subclasses draw the
 * two states.
 */
#include "engine/widgets/button.h"

namespace torvela {

Button::Button(Node& parent, const Box& box) : Node(parent, box)
{
    swallowTouches();
}

void Button::touch(const Touch& touch)
{
    const bool onIt = isEnabled() && isHit(mapFromScene(touch.at));
    const bool held = touch.phase == Touch::Phase::began || touch.phase == Touch::Phase::moved;
    // A finger that slides off and back on flips this twice. At the end of a touch `held` is
    // false, so the released look returns before the action runs.
    if (m_pressed != (held && onIt)) {
        m_pressed = !m_pressed;
        showPressed(m_pressed);
    }
    if (touch.phase == Touch::Phase::ended && onIt)
        notify(m_action);
}

PictureButton::PictureButton(Node& parent, const Box& box, const QString& normal, QString pressed)
    : Button(parent, box), m_normal(normal), m_pressed(std::move(pressed)),
      m_picture(add<Picture>(this->box(), normal))
{
}

void PictureButton::showPressed(bool pressed)
{
    if (m_pressed.isEmpty())
        m_picture.setBrightness(pressed ? 0.75 : 1);
    else
        m_picture.setName(pressed ? m_pressed : m_normal);
}

// The label is added to the face, so `m_face` has to be declared before `m_label`.
PlateButton::PlateButton(Node& parent, const Box& box, const ButtonLook& look, const QString& label)
    : Button(parent, box), m_look(look), m_face(add<Shape>(this->box(), look.plate)),
      m_label(m_face.add<Text>(this->box().scaled(0.86), label, look.label))
{
}

void PlateButton::showPressed(bool pressed)
{
    if (!m_look.pressedFill)
        return m_face.setVeiled(pressed);
    // Starting from `m_look` each time lets a release restore the original colours.
    Plate plate = m_look.plate;
    QColor ink = m_look.label.color;
    if (pressed) {
        plate.fill = *m_look.pressedFill;
        plate.stroke = m_look.pressedInk.value_or(plate.stroke);
        ink = m_look.pressedInk.value_or(ink);
    }
    m_face.setPlate(plate);
    m_label.setColor(ink);
}

} // namespace torvela
