// A bar that shows how far something has come, with a knob that follows the finger.
#pragma once

#include "engine/node.h"

#include <QColor>

namespace torvela {

class SeekBar : public Node {
public:
    /// The whole box takes touches. `sought` learns where the finger is, from 0 to 1.
    SeekBar(Node& parent, const Box& box, const QColor& color, std::function<void(double)> sought);

    /// Ignored while a finger holds the knob.
    void setProgress(double progress);

    void touch(const Touch& touch) override;
    bool isControl() const override { return true; }

protected:
    void draw(QPainter& painter) override;

private:
    Box track() const { return box().inset(box().h * 0.35, box().h * 0.39); }

    QColor m_color;
    std::function<void(double)> m_sought;
    double m_progress = 0;
    bool m_held = false;
};

} // namespace torvela
