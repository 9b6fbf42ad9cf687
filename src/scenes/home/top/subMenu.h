// The collection sub-menu of the home screen: a disc out of which four buttons fly.
#pragma once

#include "control/scene.h"

namespace torvela {

class SubMenu {
public:
    /// `pressed` learns of every press of the disc that is taken.
    SubMenu(Scene& scene, Action pressed);

    /// Folds it up, if it is open, and leaves the lock alone.
    void close();

private:
    void addButton(const QString& picture, const Route& collection);
    void toggle();
    void move(bool open, Action moved);

    Scene& m_scene;
    Action m_pressed;
    std::vector<PictureButton*> m_buttons;
    Node* m_disc = nullptr;
    bool m_isSubMenuOpen = false;
};

} // namespace torvela
