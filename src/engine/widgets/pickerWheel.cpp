/*
 * Builds a column of labels in a snapping ScrollView and keeps the choice nowhere but in its
 * offset: row n is chosen at n row heights. Taps, drags and the starting row just scroll.
 */
#include "engine/widgets/pickerWheel.h"

#include "engine/shape.h"
#include "engine/text.h"

#include <cmath>

namespace torvela {
namespace {

constexpr int visibleRows = 5;
constexpr int middleRow = visibleRows / 2;

} // namespace

PickerWheel::PickerWheel(Node& parent, const Box& box, const QStringList& labels, int startRow)
    : Node(parent, box), m_rowHeight(box.h / visibleRows)
{
    add<Shape>(this->box().row(middleRow, visibleRows), Plate{QColor(255, 244, 160), m_rowHeight / 3});
    m_view = &add<ScrollView>(this->box());
    m_view->setSnap(m_rowHeight);
    // Two spare rows at either end let the first and last labels reach the middle: with rows 40
    // high, 10 labels give 560, and the furthest offset is 560 - 200 = 360, which is row 9.
    m_view->setContentHeight(double(labels.size() + visibleRows - 1) * m_rowHeight);
    for (int row = 0; row < labels.size(); ++row) {
        const Box place{0, (row + middleRow) * m_rowHeight, box.w, m_rowHeight};
        auto& label =
            m_view->content().add<Text>(place, labels[row], TextStyle{m_rowHeight * 0.7, {60, 60, 60}});
        label.setObjectName("@row:" + labels[row]);
        label.onTap([this, row] { m_view->scrollTo(row * m_rowHeight, 150); });
        label.keepReachToBox();
    }
    m_view->scrollTo(startRow * m_rowHeight, 0);

    const Plate haze{QColor(255, 255, 255, 150)};
    add<Shape>(this->box().down(0, 0.4), haze);
    add<Shape>(this->box().down(0.6, 1), haze);
}

int PickerWheel::chosenRow() const
{
    // During a glide this is already the row where it will stop.
    return int(std::lround(m_view->restingOffset() / m_rowHeight));
}

} // namespace torvela
