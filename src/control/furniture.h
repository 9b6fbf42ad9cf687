// Pieces that several screens are built from: panels, plate buttons, badges and the scroll list.
#pragma once

#include "control/scene.h"
#include "engine/widgets/scrollView.h"
#include "rules/titleSize.h"

namespace torvela {

/// White with a grey outline.
inline constexpr Plate panelPlate{QColorConstants::White, 16, color::panelEdge, 3};
/// White with a yellow outline, for what can be pressed.
inline constexpr Plate buttonPlate{QColorConstants::White, 18, QColor(255, 208, 70), 4};

/// A plate that shows a picture, and darkens while pressed.
PlateButton& addPlateButton(Node& parent, const Box& box, const QString& picture, Action pressed,
                            const Plate& plate = buttonPlate);

/// A panel over one button that goes on, filling the scene's body. Gives the panel's place.
Box addPanelAndButton(Scene& scene, const QString& buttonPicture, Action clicked);

/// The current grade, in its colour.
void addGradeBadge(Scene& scene, const Box& box, double radius);

/// Where a lesson's title parts into phrases, where the built-in content marks it.
Phrasing titlePhrasing(const QString& title);
/// A lesson's title, at the size and on the lines that its length calls for, broken between its phrases.
void addLessonTitle(Node& parent, const Box& area, const QString& title, LineLimit limit, TextStyle style);

/// "がめんを　タップしてね" on a white plate, hidden.
Node& addTapPrompt(Scene& scene);

/// A list of equal cells that fills the screen below the title band and scrolls.
class ScrollList : public ScrollView {
public:
    struct Grid {
        int cells = 0;
        double cellHeight = 0;
        int columns = 1;
        double headerHeight = 0;
    };

    ScrollList(Node& parent, const Scene& scene, const Grid& grid);

    /// Places in `content()`. Cells count from 0, row by row.
    Box header() const;
    Box cell(int index) const;

    /// Stays hidden while it scrolls that cell to its top edge.
    void openAt(int index);

private:
    Grid m_grid;
};

} // namespace torvela
