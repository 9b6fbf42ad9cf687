// A display object. By itself it is a group: it draws nothing and owns its children.
#pragma once

#include "engine/box.h"
#include "engine/clock.h"

#include <QEasingCurve>
#include <QGraphicsObject>

#include <vector>

namespace torvela {

class Stage;

struct Touch {
    enum class Phase { began, moved, ended, cancelled };

    Phase phase;
    QPointF at;    ///< in content coordinates
    QPointF start; ///< where the touch began

    /// Whether the finger has gone too far for a tap.
    bool isDrag() const { return (at - start).manhattanLength() > 10; }
};

/// Where a transition takes a node. What is left out stays as it is.
struct Transition {
    std::optional<QPointF> position;
    std::optional<double> rotation;
    std::optional<double> scale;
    std::optional<double> xScale;
    std::optional<double> alpha;
    int time = 500;
    int delay = 0;
    QEasingCurve::Type easing = QEasingCurve::Linear;
};

class Node : public QGraphicsObject {
public:
    /// The node's position is its anchor, at first the centre of `box`. Without a box it shares its
    /// parent's coordinates.
    explicit Node(Node& parent, const Box& box = {});
    /// The root of a stage.
    explicit Node(Stage& stage) : m_stage(stage) {}

    template <class Child = Node, class... Arguments>
    Child& add(Arguments&&... arguments)
    {
        return *new Child(*this, std::forward<Arguments>(arguments)...);
    }

    /// Destroys the node at once, with its children and every callback bound to them.
    void remove() { delete this; }
    void toFront();

    Stage& stage() const { return m_stage; }
    Node* parentNode() const { return dynamic_cast<Node*>(parentItem()); }
    /// From the back to the front.
    std::vector<Node*> childNodes() const;

    /// The node's box in its own coordinates, which are those of its children.
    const Box& box() const { return m_box; }
    /// Moves the point about which the node turns and scales, given in fractions of its box.
    void setAnchor(double x, double y);
    /// A scale along x alone; -1 mirrors.
    void setXScale(double scale) { setTransform(QTransform::fromScale(scale, 1)); }

    Clock::Handle transition(const Transition& to, Action done = {});
    /// Fades out and in again, without end.
    Clock::Handle blink(int period);

    /// A node with a listener takes every touch on it; nothing behind it sees them.
    void onTouch(Action began);
    void onTap(Action tapped);
    void swallowTouches() { m_takesTouches = true; }
    bool takesTouches() const { return m_takesTouches; }
    /// Whether a touch makes it act, rather than only keeping the touch from what lies behind it.
    virtual bool isControl() const { return m_began || m_tapped; }

    /// The side of the least square that a child's finger is sure to hit, in content units.
    static constexpr double fingertip = 44;
    /// Where a touch reaches the node, in its own coordinates. A control's box is grown about its centre
    /// to a fingertip square on the screen, and moved inward where it would pass the screen's edge. What
    /// the control draws stays as it is.
    QRectF reach() const;
    /// Keeps the reach to the box, for the rows of a wheel, which lie edge to edge.
    void keepReachToBox() { m_grows = false; }
    bool reachGrows() const { return m_grows && isControl(); }
    /// Whether the point, in the node's own coordinates, lies on it.
    virtual bool isHit(QPointF point) const { return reach().contains(point); }
    virtual void touch(const Touch& touch);

    /// What the node shows, for those who can't look: its text, or its picture's path below "images/".
    virtual std::optional<QString> shownText() const { return std::nullopt; }
    virtual std::optional<QString> shownPicture() const { return std::nullopt; }

    QRectF boundingRect() const override { return m_box.rect(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) final { draw(*painter); }

protected:
    virtual void draw(QPainter& /*painter*/) {}

private:
    Stage& m_stage;
    Box m_box;
    bool m_takesTouches = false;
    bool m_grows = true;
    Action m_began;
    Action m_tapped;
};

/// Runs a copy of a listener, if there is one, so that it may remove the node that holds it.
template <class Listener, class... Arguments>
void notify(Listener listener, const Arguments&... arguments) // NOLINT(performance-unnecessary-value-param)
{
    if (listener)
        listener(arguments...);
}

} // namespace torvela
