// A view that scrolls vertically: it follows a drag, glides on after a flick, and takes the mouse wheel.
#pragma once

#include "engine/node.h"

#include <deque>

namespace torvela {

class ScrollView : public Node {
public:
    ScrollView(Node& parent, const Box& box);

    /// The scroll view that the node is, or lies in.
    static ScrollView* around(Node* node);

    /// What scrolls. Its origin is the view's top-left corner.
    Node& content() { return m_content; }
    void setContentHeight(double height);

    /// Draws a scroll bar from the top square of a picture sheet, whose middle is stretched.
    void showBar(const QString& sheet);
    /// Comes to rest only at multiples of `step`.
    void setSnap(double step) { m_snap = step; }

    double offset() const { return -m_content.y() + box().y; }
    /// Where the view will come to rest.
    double restingOffset() const { return m_glide.isPending() ? m_target : offset(); }
    void scrollTo(double offset, int time, Action done = {});
    void nudge(double distance);
    /// Brings a node of the content into sight at once.
    void reveal(const Node& node);

    bool isGliding() const;
    void touch(const Touch& touch) override;

private:
    double furthest() const { return std::max(0.0, m_contentHeight - box().h); }
    double restingPlaceNear(double offset) const;
    void setOffset(double offset);
    void follow(double fingerY);
    void letGo();

    Node& m_content;
    Node* m_bar = nullptr;
    double m_contentHeight = 0;
    double m_snap = 0;
    double m_grabbedAt = 0; ///< the offset plus the finger's y, which a drag keeps constant
    std::deque<std::pair<Clock::Ms, double>> m_trail; ///< the offsets of the last moments of a drag
    Clock::Handle m_glide;
    double m_target = 0;
};

} // namespace torvela
