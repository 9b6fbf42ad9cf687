// Buttons: they look pressed under the finger, act on its release, and do nothing when it slides off.
#pragma once

#include "engine/picture.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace torvela {

class Button : public Node {
public:
    Button(Node& parent, const Box& box);

    void onRelease(Action action) { m_action = std::move(action); }
    bool isControl() const override { return true; }

    /// A disabled button (`setEnabled`) takes touches and ignores them.
    void touch(const Touch& touch) override;

protected:
    virtual void showPressed(bool pressed) = 0;

private:
    Action m_action;
    bool m_pressed = false;
};

class PictureButton : public Button {
public:
    /// Without a pressed picture it darkens.
    PictureButton(Node& parent, const Box& box, const QString& normal, QString pressed = {});

    Picture& picture() { return m_picture; }

protected:
    void showPressed(bool pressed) override;

private:
    QString m_normal;
    QString m_pressed;
    Picture& m_picture;
};

struct ButtonLook {
    Plate plate;
    TextStyle label;
    /// Without a pressed fill the button is veiled while pressed.
    std::optional<QColor> pressedFill;
    /// The outline, if there is one, and the label while pressed.
    std::optional<QColor> pressedInk;
};

/// A drawn button, with a label or with whatever is added to its `face`.
class PlateButton : public Button {
public:
    PlateButton(Node& parent, const Box& box, const ButtonLook& look, const QString& label = {});

    Shape& face() { return m_face; }
    Text& label() { return m_label; }

protected:
    void showPressed(bool pressed) override;

private:
    ButtonLook m_look;
    Shape& m_face;
    Text& m_label;
};

} // namespace torvela
