/*
 * Scrolls by moving one content node: setOffset() places it, and offset() reads the position back
 * from it. A touch cancels the glide, follow() drags the content and records a trail, and letGo()
 * turns that trail into a speed for scrollTo(), which also serves nudge(). The content height must
 * be set before any scrolling, since targets are clamped to furthest(), which is 0 until then.
 */
#include "engine/widgets/scrollView.h"

#include "engine/stage.h"

#include <QPainter>

#include <cmath>

namespace torvela {
namespace {

constexpr int flickMs = 100; // how much of a drag's end gives the speed
constexpr int glideMs = 900;
constexpr int settleMs = 200;
constexpr double overpull = 0.35; // how far the content follows the finger beyond its ends
constexpr double barWidth = 7;

class ScrollBar : public Node {
public:
    ScrollBar(Node& parent, const Box& box, QImage sheet) : Node(parent, box), m_sheet(std::move(sheet)) {}

protected:
    void draw(QPainter& painter) override
    {
        const double half = m_sheet.width() / 2.0;
        Box middle = box();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // For a sheet 20 wide, rows 0 to 10 make the upper cap, rows 10 to 20 the lower, and the
        // single row at 10 is stretched between them.
        painter.drawImage(middle.cutTop(barWidth / 2).rect(), m_sheet, {0, 0, 2 * half, half});
        painter.drawImage(middle.cutBottom(barWidth / 2).rect(), m_sheet, {0, half, 2 * half, half});
        painter.drawImage(middle.rect(), m_sheet, {0, half, 2 * half, 1});
    }

private:
    QImage m_sheet;
};

} // namespace

ScrollView::ScrollView(Node& parent, const Box& box) : Node(parent, box), m_content(add())
{
    setFlag(ItemClipsChildrenToShape);
    swallowTouches();
    m_content.setPos(this->box().x, this->box().y);
}

ScrollView* ScrollView::around(Node* node)
{
    for (; node; node = node->parentNode())
        if (auto* view = dynamic_cast<ScrollView*>(node))
            return view;
    return nullptr;
}

void ScrollView::setContentHeight(double height)
{
    m_contentHeight = height;
}

void ScrollView::showBar(const QString& sheet)
{
    // Content that fits gets no bar, so its height has to be set first; setOffset() also divides
    // by furthest() once there is a bar.
    if (furthest() == 0)
        return;
    // A view 600 high over content of 2400 gets a bar of 150, a quarter of its height.
    const double length = std::max(30.0, box().h * box().h / m_contentHeight);
    m_bar = &add<ScrollBar>(Box{box().right() - barWidth - 1, box().y, barWidth, length},
                            stage().assets().read(Assets::image + sheet, 1));
    setOffset(offset());
}

void ScrollView::scrollTo(double offset, int time, Action done)
{
    m_glide.cancel();
    // Set before the animation starts, as both the step and restingOffset() read it.
    m_target = restingPlaceNear(offset);
    const auto step = [this, from = this->offset()](double t) {
        setOffset(std::lerp(from, m_target, 1 - std::pow(1 - t, 3)));
    };
    m_glide = stage().clock().animate(*this, time, step, std::move(done));
}

void ScrollView::nudge(double distance)
{
    // Counting from the resting place lets quick nudges add up: with a snap of 40, two in a row
    // from 0 aim at 80. A snapping view moves one whole step however small the distance, which
    // rounding could otherwise undo.
    scrollTo(restingOffset() + (m_snap > 0 ? std::copysign(m_snap, distance) : distance), settleMs);
}

void ScrollView::reveal(const Node& node)
{
    const double y = node.mapToItem(&m_content, node.box().centre()).y();
    const double margin = std::min(node.box().h, box().h) / 2;
    // Read before the cancel, since only a pending glide makes this the target.
    const double resting = restingOffset();
    m_glide.cancel();
    // The view moves no further than it must: a node 100 high centred at 700, in a view 400 high
    // at offset 0, gives 350. For a node taller than the view both bounds coincide, and the 0.001
    // keeps them in the order that std::clamp requires.
    setOffset(restingPlaceNear(std::clamp(resting, y + margin - box().h, y - margin + 0.001)));
}

bool ScrollView::isGliding() const
{
    return std::abs(restingOffset() - offset()) > 10;
}

void ScrollView::touch(const Touch& touch)
{
    switch (touch.phase) {
    case Touch::Phase::began:
        m_glide.cancel();
        m_grabbedAt = offset() + touch.at.y();
        m_trail.clear();
        follow(touch.at.y());
        break;
    case Touch::Phase::moved: follow(touch.at.y()); break;
    case Touch::Phase::ended:
    case Touch::Phase::cancelled: letGo(); break;
    }
}

double ScrollView::restingPlaceNear(double offset) const
{
    return std::clamp(m_snap > 0 ? std::round(offset / m_snap) * m_snap : offset, 0.0, furthest());
}

void ScrollView::setOffset(double offset)
{
    m_content.setY(box().y - offset);
    // The bar's y runs from -225 to 225 for a bar of 150 in a view of 600; the clamp holds it
    // there during an overpull.
    if (m_bar)
        m_bar->setY((std::clamp(offset / furthest(), 0.0, 1.0) - 0.5) * (box().h - m_bar->box().h));
}

void ScrollView::follow(double fingerY)
{
    const double wanted = m_grabbedAt - fingerY;
    // Between the ends both values are equal, so the content keeps to the finger; a wanted offset
    // of -100 shows as -35.
    setOffset(std::lerp(std::clamp(wanted, 0.0, furthest()), wanted, overpull));
    const Clock::Ms now = stage().clock().now();
    m_trail.emplace_back(now, wanted);
    // The entry just added is never old enough to go, so the trail is not left empty for letGo().
    while (m_trail.front().first < now - flickMs)
        m_trail.pop_front();
}

void ScrollView::letGo()
{
    const auto span = double(m_trail.back().first - m_trail.front().first);
    const double speed = span > 0 ? (m_trail.back().second - m_trail.front().second) / span : 0;
    // The glide's curve starts at three times its mean speed, so this takes over the finger's speed.
    const double distance = restingPlaceNear(offset() + speed * glideMs / 3) - offset();
    // At 2 units per ms the glide covers 600 in 900 ms; if an end cuts it to 300, it takes 450. A
    // snap back against the finger's direction gets 0 here, and so settleMs.
    const double time = speed * distance > 0 ? 3 * distance / speed : 0;
    scrollTo(offset() + distance, int(std::clamp<double>(time, settleMs, glideMs)));
}

} // namespace torvela
