// The help that lies over the backup screen on every visit.

#include "engine/widgets/scrollView.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// Closes through its OK button and then gives the backup screen below back to the adult.
class BackUpOverlay : public SceneAt<route::backUpOverlay> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        constexpr double pictureAspect = 640.0 / 1130;
        addBackground(Qt::white);
        Box page = safeArea;
        // Cut off first, so that the scroll view gets just the room above the button.
        const Box footer = page.cutBottom(titleSize);

        auto& view = add<ScrollView>(page);
        // The height follows from the width: a page 320 wide gives 320 * 1130 / 640 = 565.
        const Box text{0, brankWidth, page.w, page.w / pictureAspect};
        view.content().add<Picture>(text, "backUpOverlay_text.png");
        view.setContentHeight(text.bottom() + brankWidth);
        view.showBar("testBar.png");

        // Reaches past the safe area to the screen's bottom edge, and keeps touches beside the
        // button from going further.
        add<Shape>(Box{0, footer.y, screen.w, screen.h - footer.y}, Plate{color::base}).swallowTouches();
        const ButtonLook look{bandPlate, bandLettering(26)};
        add<PlateButton>(footer.scaled(0.3, 0.74), look, "OK").onRelease(pressing(soundTable::btnGo, [this] {
            app.engine.scenes.hideOverlay({Effect::slideDown, 400});
        }));
    }

    void didHide() override
    {
        Scene& below = *control.scene();
        // The timer is set on the scene below, not on this overlay, which is already hidden.
        below.after(100, [&below] { below.openLock(); });
    }
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::backUpOverlay& params)
{
    return parent.add<BackUpOverlay>(app, params);
}

} // namespace torvela
