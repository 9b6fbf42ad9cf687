// The modal pop-up window: a dimmed backdrop that takes every touch, and a panel for the caller to fill.
#pragma once

#include "control/scene.h"
#include "engine/widgets/textField.h"

namespace torvela {

class PopUp : public Node {
public:
    /// Becomes the scene's `popupGroup`, and makes no sound.
    PopUp(Scene& scene, const Box& panel, const Plate& look);

    /// The panel's place, by which the contents are laid out.
    const Box popup_base;

    /// The "✕" at the panel's corner. After its click the pop-up is removed and `closed` runs.
    void addCloseButton(Action closed);
    PlateButton& addButton(const Box& box, const QString& label, Action pressed);
    /// While the field is being edited the lock is closed.
    TextField& addTextField(const Box& box, const QString& text);
    Text& addMessage(const Box& box, const QString& text);
    /// A red line, empty until it is given a text.
    Text& addErrorLine(const Box& box);

    /// The place of one of `count` buttons along the foot of the panel.
    Box footButton(int index = 0, int count = 1) const;

    /// Plays the sound, and opens the lock when it has ended.
    void announce(Sound sound);

private:
    Scene& m_scene;
};

enum class CloseButton { without, with };

/// The usual place and look of a pop-up's panel.
Box popUpPanel(const Scene& scene);
Plate popUpPlate(const Scene& scene);

/// Opens the generic pop-up and plays its sound; the lock opens when that has ended.
PopUp& makePopUpWindow(Scene& scene, CloseButton closeButton);

/// The same, with a picture as large as the panel allows.
PopUp& makePicturePopUp(Scene& scene, const QString& picture, CloseButton closeButton);

/// A picture that asks a question, over a button that agrees and one that only closes it. The lock opens
/// at once.
void makeQuestionPopUp(Scene& scene, const QString& picture, const QString& yes, const QString& no,
                       Action yesPressed);

} // namespace torvela
