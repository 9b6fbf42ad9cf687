/*
 * Lays out one tab per label and reports a press by the tab's index; colours change only in
 * select(), so no tab looks selected before its first call.
 */
#include "engine/widgets/tabBar.h"

namespace torvela {

TabBar::TabBar(Node& parent, const Box& box, const QStringList& labels, const QColor& accent)
    : Node(parent, box), m_accent(accent)
{
    for (int i = 0; i < labels.size(); ++i) {
        const Box place = this->box().column(i, int(labels.size()), 8);
        auto& tab = add<Shape>(place, Plate{Qt::white, Plate::round, accent, 3});
        auto& label = tab.add<Text>(tab.box().scaled(0.8), labels[i], TextStyle{place.h * 0.5, accent});
        tab.onTouch([this, i] { notify(m_listener, i); });
        m_tabs.emplace_back(&tab, &label);
    }
}

void TabBar::select(int index)
{
    for (int i = 0; auto [tab, label] : m_tabs) {
        // An index that no tab has, such as -1, leaves them all unselected.
        const bool selected = i++ == index;
        tab->setFill(selected ? m_accent : Qt::white);
        label->setColor(selected ? Qt::white : m_accent);
    }
}

} // namespace torvela
