// An on/off switch.
#pragma once

#include "engine/widgets/button.h"

namespace torvela {

/// A press does not move it: its listener does, with `setOn`, so it never shows a state that was refused.
class Switch : public Button {
public:
    Switch(Node& parent, const Box& box, bool on);

    bool isOn() const { return m_on; }
    void setOn(bool on);

protected:
    void showPressed(bool pressed) override { m_knob.setVeiled(pressed); }

private:
    QPointF knobPosition() const;

    bool m_on;
    Shape& m_track;
    Shape& m_knob;
    Clock::Handle m_slide;
};

} // namespace torvela
