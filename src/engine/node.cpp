/*
 * Places a display object about its anchor, animates it and decides where touches reach it. The
 * box is held relative to the anchor, so position, rotation, scale and the children's coordinates
 * share one origin. Transitions and blinking run as callbacks on the stage's clock, bound to the
 * node. Touches are tested against reach(), which grows a control's box in scene coordinates and
 * maps it back into the node's own.
 */
#include "engine/node.h"

#include "engine/stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace torvela {

Node::Node(Node& parent, const Box& box)
    : QGraphicsObject(&parent), m_stage(parent.m_stage), m_box(Box::around({}, box.w, box.h))
{
    setPos(box.centre());
    setAcceptedMouseButtons(Qt::NoButton);
}

void Node::toFront()
{
    // Among siblings of equal z, Qt draws the last one added on top, so leaving the parent and
    // coming back puts the node in front.
    QGraphicsItem* parent = parentItem();
    setParentItem(nullptr);
    setParentItem(parent);
}

std::vector<Node*> Node::childNodes() const
{
    std::vector<Node*> nodes;
    for (QGraphicsItem* item : childItems())
        if (auto* node = dynamic_cast<Node*>(item))
            nodes.push_back(node);
    return nodes;
}

void Node::setAnchor(double x, double y)
{
    prepareGeometryChange();
    // With a box from -50 to 50, x = 0 gives an anchor of -50: the position moves 50 to the left
    // and the box then runs from 0 to 100. It keeps its place on the parent only while the node is
    // neither turned nor scaled. Children keep their coordinates, and so move with the origin.
    const QPointF anchor(m_box.x + x * m_box.w, m_box.y + y * m_box.h);
    setPos(pos() + anchor);
    m_box = m_box.moved(-anchor.x(), -anchor.y());
}

Clock::Handle Node::transition(const Transition& to, Action done)
{
    struct Start {
        QPointF position;
        double rotation, scale, xScale, alpha;
    };
    // The start is taken when the delay is over, so that transitions can be queued one behind the other.
    auto step = [this, to, start = std::optional<Start>()](double progress) mutable {
        if (!start)
            start = Start{pos(), rotation(), scale(), transform().m11(), opacity()};
        const double t = QEasingCurve(to.easing).valueForProgress(progress);
        if (to.position)
            setPos(start->position + (*to.position - start->position) * t);
        if (to.rotation)
            setRotation(std::lerp(start->rotation, *to.rotation, t));
        if (to.scale)
            setScale(std::lerp(start->scale, *to.scale, t));
        if (to.xScale)
            setXScale(std::lerp(start->xScale, *to.xScale, t));
        if (to.alpha)
            setOpacity(std::lerp(start->alpha, *to.alpha, t));
    };
    return m_stage.clock().animate(*this, to.time, std::move(step), std::move(done), to.delay);
}

Clock::Handle Node::blink(int period)
{
    Clock& clock = m_stage.clock();
    // Opacity starts at 1, falls to 0.2 after half a period and is back at 1 after a whole one.
    // The period must not be 0.
    return clock.everyTick(*this, [this, &clock, period, start = clock.now()] {
        setOpacity(0.6 + 0.4 * std::cos(2 * std::numbers::pi * double(clock.now() - start) / period));
    });
}

void Node::onTouch(Action began)
{
    swallowTouches();
    m_began = std::move(began);
}

void Node::onTap(Action tapped)
{
    swallowTouches();
    m_tapped = std::move(tapped);
}

QRectF Node::reach() const
{
    const QRectF drawn = m_box.rect();
    const QTransform toScreen = sceneTransform();
    const QRectF shown = toScreen.mapRect(drawn);
    // One that can't be seen, such as a folded menu's, is not aimed at.
    if (!reachGrows() || effectiveOpacity() <= 0 || shown.isEmpty() || !toScreen.isInvertible())
        return drawn;
    const double dx = std::max(0.0, fingertip - shown.width()) / 2;
    const double dy = std::max(0.0, fingertip - shown.height()) / 2;
    QRectF wanted = shown.adjusted(-dx, -dy, dx, dy);
    // What grows past the edge of the screen comes back inside it, as far as the growth goes.
    const QRectF screen = m_stage.screen().rect();
    // Shown from 5 to 25, a control has grown to -7 to 37, and shifts by 7 to lie from 0 to 44.
    // The upper bound is the growth on that side, so a control that itself lies partly off the
    // screen is not shifted past its drawn edge.
    wanted.translate(std::clamp(screen.left() - wanted.left(), 0.0, shown.left() - wanted.left()),
                     std::clamp(screen.top() - wanted.top(), 0.0, shown.top() - wanted.top()));
    wanted.translate(-std::clamp(wanted.right() - screen.right(), 0.0, wanted.right() - shown.right()),
                     -std::clamp(wanted.bottom() - screen.bottom(), 0.0, wanted.bottom() - shown.bottom()));
    return toScreen.inverted().mapRect(wanted);
}

void Node::touch(const Touch& touch)
{
    // A listener may remove the node, so nothing here may use a member after notify.
    if (touch.phase == Touch::Phase::began)
        notify(m_began);
    else if (touch.phase == Touch::Phase::ended && isHit(mapFromScene(touch.at)))
        notify(m_tapped);
}

} // namespace torvela
