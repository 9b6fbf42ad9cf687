// One column of a picker: labels that scroll under a band, which marks the chosen one.
#pragma once

#include "engine/widgets/scrollView.h"

namespace torvela {

class PickerWheel : public Node {
public:
    /// Rows are counted from 0.
    PickerWheel(Node& parent, const Box& box, const QStringList& labels, int startRow);

    int chosenRow() const;

private:
    double m_rowHeight;
    ScrollView* m_view;
};

} // namespace torvela
