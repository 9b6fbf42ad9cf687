/*
 * Builds modal windows over a scene. The constructor replaces the open pop-up, dims the screen and
 * draws the panel; the add methods then fill it, with places reckoned from `popup_base`.
 * `makeWindow` assembles the usual window and plays its sound, and the question pop-up adds two
 * foot buttons to that. Presses depend on the scene's lock, so whatever a button sets going has to
 * open it again or change scene.
 */
#include "control/popUp.h"

namespace torvela {
namespace {

ButtonLook buttonLook(double radius, double strokeWidth, const TextStyle& label)
{
    return {
        {Qt::white, radius, color::accent, strokeWidth}, label, color::pressedWhite, color::accentPressed};
}

PopUp& makeWindow(Scene& scene, const QString& picture, CloseButton closeButton)
{
    // Not deleted here: the window is taken down through the scene's `removePop`.
    auto& popUp = *new PopUp(scene, popUpPanel(scene), popUpPlate(scene));
    if (!picture.isEmpty())
        popUp.add<Picture>(popUp.popup_base.fitted(1.625), picture);
    if (closeButton == CloseButton::with)
        popUp.addCloseButton([&scene] { scene.openLock(); });
    popUp.announce(soundTable::pop1);
    return popUp;
}

} // namespace

PopUp::PopUp(Scene& scene, const Box& panel, const Plate& look)
    : Node(scene), popup_base(panel), m_scene(scene)
{
    // The old pop-up goes before `popupGroup` is set; the other way round, the new one would be
    // removed.
    scene.removePop();
    scene.popupGroup = this;
    // Added before the panel, so that it lies beneath the panel and its buttons.
    add<Shape>(scene.screen, Plate{QColor(0, 0, 0, 128)}).swallowTouches();
    add<Shape>(panel, look);
}

void PopUp::addCloseButton(Action closed)
{
    const double diameter = m_scene.titleSize + Scene::strokeWidth;
    const Box place = Box::around({popup_base.right() - 10, popup_base.y + 10}, diameter, diameter);
    const TextStyle cross{0.75 * m_scene.titleSize, color::accent};
    auto& closeBtn = add<PlateButton>(place, buttonLook(Plate::round, Scene::strokeWidth, cross), "✕");
    // Raised above its siblings, or contents added later would cover it.
    closeBtn.setZValue(1);
    // Captures the scene and not `this`, because the pop-up is removed before `closed` runs.
    closeBtn.onRelease(m_scene.pressing(soundTable::btnBack, [&scene = m_scene, closed = std::move(closed)] {
        scene.removePop();
        closed();
    }));
}

PlateButton& PopUp::addButton(const Box& box, const QString& label, Action pressed)
{
    // The lettering grows with the button up to 24: a height of 40 gives 18.4, and one of 60 would
    // give 27.6 but is held at 24.
    const TextStyle style{.size = std::min(box.h * 0.46, 24.0), .color = color::text[3], .bold = true};
    auto& button = add<PlateButton>(box, buttonLook(std::min(box.h / 2, 24.0), 4, style), label);
    // Passed on as it is, without the press rule: the caller wraps it in `pressing` or takes the
    // press itself.
    button.onRelease(std::move(pressed));
    return button;
}

TextField& PopUp::addTextField(const Box& box, const QString& text)
{
    auto& field = add<TextField>(box, text);
    ButtonLock& lock = m_scene.control.lock;
    field.onEditing([&lock] { lock.changeBtnIsActive(false); }, [&lock] { lock.changeBtnIsActive(true); });
    return field;
}

Text& PopUp::addMessage(const Box& box, const QString& text)
{
    return add<Text>(box, text, TextStyle{20, color::text[3]});
}

Text& PopUp::addErrorLine(const Box& box)
{
    return add<Text>(box, "", TextStyle{.size = 18, .color = color::error, .bold = true});
}

Box PopUp::footButton(int index, int count) const
{
    const Box strip = popup_base.down(0.76, 0.94);
    // A single button gets 44 % of the panel's width, and several share 76 %: on a panel 1000
    // wide, 440 or 760.
    return strip.scaled(count == 1 ? 0.44 : 0.76, 1).column(index, count, 2 * Scene::brankWidth);
}

void PopUp::announce(Sound sound)
{
    m_scene.control.play(Role::btn, sound, *this, m_scene.control.lock.releaseLater());
}

Box popUpPanel(const Scene& scene)
{
    return scene.safeArea.scaled(0.8);
}

Plate popUpPlate(const Scene& scene)
{
    return {Qt::white, scene.titleSize / 2, color::accent, Scene::strokeWidth};
}

PopUp& makePopUpWindow(Scene& scene, CloseButton closeButton)
{
    return makeWindow(scene, {}, closeButton);
}

PopUp& makePicturePopUp(Scene& scene, const QString& picture, CloseButton closeButton)
{
    return makeWindow(scene, picture, closeButton);
}

void makeQuestionPopUp(Scene& scene, const QString& picture, const QString& yes, const QString& no,
                       Action yesPressed)
{
    PopUp& popUp = makePicturePopUp(scene, picture, CloseButton::without);
    popUp.addButton(popUp.footButton(0, 2), yes, std::move(yesPressed));
    popUp.addButton(popUp.footButton(1, 2), no, scene.pressing(soundTable::btnBack, [&scene] {
        scene.removePop();
        scene.openLock();
    }));
    // Opened early, or both buttons would be dead until the pop-up's sound has ended.
    scene.openLock();
}

} // namespace torvela
