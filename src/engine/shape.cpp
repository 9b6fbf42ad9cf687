/*
 * Draws a plate, a filled and optionally stroked rectangle with rounded corners, and can lay a
 * veil over it, which is a child shape made when first needed and afterwards only shown or hidden.
 */
#include "engine/shape.h"

#include <QPainter>

namespace torvela {

void Shape::setPlate(const Plate& plate)
{
    prepareGeometryChange();
    m_plate = plate;
    update();
}

void Shape::setFill(const QColor& fill)
{
    m_plate.fill = fill;
    update();
}

void Shape::setVeiled(bool veiled)
{
    // Half of the stroke lies outside the box, so a stroke of 4 widens the veil by 2 on each side.
    if (veiled && !m_veil)
        m_veil = &add<Shape>(box().inset(-m_plate.strokeWidth / 2), m_plate.veil());
    if (m_veil)
        m_veil->setVisible(veiled);
}

void Shape::draw(QPainter& painter)
{
    if (m_plate.radius == 0 && m_plate.strokeWidth == 0)
        return painter.fillRect(box().rect(), m_plate.fill);
    // A radius of 30 in a box of 100 by 20 is cut to 10.
    const double radius = std::min({m_plate.radius, box().w / 2, box().h / 2});
    painter.setBrush(m_plate.fill);
    // A QPen of width 0 would still draw a hairline, hence NoPen.
    painter.setPen(m_plate.strokeWidth > 0 ? QPen(m_plate.stroke, m_plate.strokeWidth) : QPen(Qt::NoPen));
    painter.drawRoundedRect(box().rect(), radius, radius);
}

} // namespace torvela
