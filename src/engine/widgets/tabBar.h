// A row of tabs, of which one is selected.
#pragma once

#include "engine/shape.h"
#include "engine/text.h"

namespace torvela {

/// A press does not select: the listener does, with `select`, so the bar never shows a refused choice.
class TabBar : public Node {
public:
    TabBar(Node& parent, const Box& box, const QStringList& labels, const QColor& accent);

    /// Tabs are counted from 0.
    void onPress(std::function<void(int)> listener) { m_listener = std::move(listener); }
    void select(int index);

private:
    QColor m_accent;
    std::vector<std::pair<Shape*, Text*>> m_tabs;
    std::function<void(int)> m_listener;
};

} // namespace torvela
