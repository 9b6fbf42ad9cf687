// A rectangle, rounded rectangle or circle, filled and outlined.
#pragma once

#include "engine/node.h"

#include <QColor>

namespace torvela {

struct Plate {
    /// A radius that makes a circle of a square and a pill of a bar.
    static constexpr double round = 1e6;

    QColor fill = QColorConstants::White;
    double radius = 0;
    QColor stroke = QColorConstants::Transparent;
    double strokeWidth = 0; ///< centred on the edge

    /// What is laid over this plate while it is pressed.
    Plate veil() const { return {QColor(0, 0, 0, 64), radius + (radius > 0 ? strokeWidth / 2 : 0)}; }
};

class Shape : public Node {
public:
    Shape(Node& parent, const Box& box, const Plate& plate) : Node(parent, box), m_plate(plate) {}

    const Plate& plate() const { return m_plate; }
    void setPlate(const Plate& plate);
    void setFill(const QColor& fill);
    /// Lays the pressed look over the shape and its children, or takes it away.
    void setVeiled(bool veiled);

    QRectF boundingRect() const override { return box().inset(-m_plate.strokeWidth / 2).rect(); }

protected:
    void draw(QPainter& painter) override;

private:
    Plate m_plate;
    Shape* m_veil = nullptr;
};

} // namespace torvela
