/*
 * Shows a progress from 0 to 1 that has two writers, setProgress() and a finger in touch(); m_held
 * decides between them and enlarges the knob.
 */
#include "engine/widgets/seekBar.h"

#include <QPainter>

namespace torvela {

SeekBar::SeekBar(Node& parent, const Box& box, const QColor& color, std::function<void(double)> sought)
    : Node(parent, box), m_color(color), m_sought(std::move(sought))
{
    swallowTouches();
}

void SeekBar::setProgress(double progress)
{
    // What arrives during a hold is dropped, not kept for later.
    if (m_held)
        return;
    m_progress = std::clamp(progress, 0.0, 1.0);
    update();
}

void SeekBar::touch(const Touch& touch)
{
    // A release or a cancel keeps the last progress and does not call m_sought, which already had
    // that value.
    m_held = touch.phase == Touch::Phase::began || touch.phase == Touch::Phase::moved;
    if (m_held) {
        // On a track from -100 to 100, a finger at 50 gives 0.75; one beyond an end gives 0 or 1.
        m_progress = std::clamp((mapFromScene(touch.at).x() - track().x) / track().w, 0.0, 1.0);
        m_sought(m_progress);
    }
    update();
}

void SeekBar::draw(QPainter& painter)
{
    const Box whole = track();
    const Box done = whole.across(0, m_progress);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 80));
    painter.drawRoundedRect(whole.rect(), whole.h / 2, whole.h / 2);
    painter.setBrush(m_color);
    painter.drawRoundedRect(done.rect(), whole.h / 2, whole.h / 2);

    const double radius = box().h * (m_held ? 0.31 : 0.26);
    painter.setPen(QPen(m_color, 3));
    painter.setBrush(Qt::white);
    painter.drawEllipse({done.right(), whole.centre().y()}, radius, radius);
}

} // namespace torvela
