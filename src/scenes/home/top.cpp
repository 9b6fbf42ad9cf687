// The home screen: the pet in its room, and the menus that lead everywhere else.

#include "control/furniture.h"
#include "control/popUp.h"
#include "rules/collections.h"
#include "rules/names.h"
#include "rules/progress.h"
#include "scenes/home/top/homePet.h"
#include "scenes/home/top/subMenu.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// The room, the pet, the menu column and the folding sub-menu are built in create, and open starts
// the music and the pet. The pet and the sub-menu know each other through callbacks alone: a touch
// on the pet closes the menu, and a press on the menu hides the balloon.
class Top : public SceneAt<route::top> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        Box room = safeArea;
        // The menu column is cut off first, so the room, the title plate and the balloon are
        // placed in what is left of it.
        const Box menu = room.cutRight(titleSize + brankWidth);
        // The touch action reads m_pet when it runs, not now, so it may be set before the pet is
        // made.
        add<Picture>(Box{0, 0, menu.x, screen.h}, roomPicture(db.user(), shownRoom(db)), Fit::cover)
            .onTouch([this] { m_pet->hideBalloon(); });

        Box overhead = room.inset(brankWidth);
        overhead.cutLeft(titleSize, brankWidth);
        // Both branches cut a strip off the top, because the balloon below takes the next one:
        // under the plate if a title is chosen, or just under a small margin if not.
        if (const auto title = chosenTitle(db))
            addTitlePlate(overhead.cutTop(0.75 * titleSize, strokeWidth).across(0.56, 1), *title);
        else
            overhead.cutTop(brankWidth);

        // The callback refers to m_subMenu, which is still empty here. It must not run before
        // create has filled it a few lines below.
        m_pet.emplace(*this, room, overhead.cutTop(0.72 * titleSize), [this] { m_subMenu->close(); });
        addMenuColumn(menu);
        m_subMenu.emplace(*this, [this] { m_pet->hideBalloon(); });
        if (app.appState.debugMode)
            addDebugButton(room.inset(brankWidth).cutBottom(30).cutRight(120));
    }

private:
    void open() override
    {
        constexpr int musicChannel = 32;
        app.engine.audio.setVolume(musicChannel, 0.2);
        control.play(Role::BGM, "kouma.mp3", *this, {}, {.loops = -1, .channel = musicChannel});
        // On a first visit the pet waits until the pop-up has been closed. The lock is opened now,
        // since the close button could not be pressed otherwise. On later visits start opens it.
        if (!params.isFirst)
            return m_pet->start();
        makePicturePopUp(*this, "pop_howChangeUser_top.png", CloseButton::without).addCloseButton([this] {
            m_pet->start();
        });
        openLock();
    }

    void addTitlePlate(const Box& box, const QString& title)
    {
        add<Shape>(box, Plate{Qt::white, 10, color::chosen, 2});
        const Box lines = box.inset(8, 4);
        add<Text>(lines.row(0, 2), title, TextStyle{.size = 16, .color = color::text[3], .bold = true});
        add<Text>(lines.row(1, 2), childName(db.user()), TextStyle{15, color::text[3]});
    }

    void addMenuColumn(const Box& column)
    {
        // The column's plate runs past the safe area to the edges of the screen, while its buttons
        // stay inside.
        add<Shape>(Box{column.x, 0, screen.w - column.x, screen.h}, Plate{color::main}).swallowTouches();
        Box places = column.inset(0, 4);
        addGradeBadge(*this, places.cutTop(0.75 * titleSize).inset(9, 5), 10);
        const auto place = [&places](int row) { return places.row(row, 5).square().scaled(0.96); };

        // The calendar button is made of three layers in one place: the sheet, today's number and
        // a clear button on top. Its pressed picture is the whole sheet.
        add<Picture>(place(0), "top_calendarBtn.png");
        add<Picture>(place(0), QString("top_calendar_%1.png").arg(today().day()));
        add<PictureButton>(place(0), "com_clear.png", "top_calendarBtnOver.png").onRelease(menuPress([this] {
            leaveFor(route::calendar{});
        }));
        addMenuButton(place(1), "top_feedBtn", [this] { feed(); });
        addMenuButton(place(2), "top_selectBtn", [this] { offerDrillsAndMovies(); });
        addMenuButton(place(3).scaled(0.8), "top_settingBtn", [this] { control.goTo(route::settings{}); });
        // The offer is fetched as the press is taken and shown after the click, so m_offer is
        // filled before offerLessons reads it.
        addMenuButton(
            place(4), "top_startBtn", [this] { offerLessons(); }, [this] { m_offer = offerNextLesson(db); });

        // The badge sits on the top right corner of the feed button, with its centre a third of
        // its size inwards and downwards. A titleSize of 60 gives a disc of 24 and a shift of 8.
        const double disc = 0.4 * titleSize;
        m_foodBadge =
            &add<Shape>(Box::around({place(1).right() - disc / 3, place(1).y + disc / 3}, disc, disc),
                        Plate{QColor(240, 50, 60), Plate::round, Qt::white, 2});
        m_foodCount =
            &m_foodBadge->add<Text>(m_foodBadge->box().scaled(0.8), "",
                                    TextStyle{.size = 0.64 * disc, .color = Qt::white, .bold = true});
        // Both the badge and its text have to exist by now, as the method writes to each.
        showFoodLeft();
    }

    void addMenuButton(const Box& box, const QString& picture, Action then, Action atPress = {})
    {
        add<PictureButton>(box, picture + ".png", picture + "Over.png")
            .onRelease(menuPress(std::move(then), std::move(atPress)));
    }

    /// `atPress` runs as the press is taken, before the click; `then` once the click has ended.
    Action menuPress(Action then, Action atPress = {})
    {
        return pressing(soundTable::btnGo, std::move(then), [this, atPress = std::move(atPress)] {
            m_pet->hideBalloon();
            control.stop(Role::action);
            if (atPress)
                atPress();
        });
    }

    void feed()
    {
        // The pet's feed takes the piece before it starts the animation, so the badge already
        // shows the new count while the pet is eating.
        m_pet->feed();
        showFoodLeft();
    }

    void showFoodLeft()
    {
        const int food = foodLeft(db.user());
        // With no food left the whole badge disappears, and its text with it.
        m_foodBadge->setVisible(food > 0);
        m_foodCount->setText(foodBadgeText(food));
    }

    void offerLessons()
    {
        // A copy goes into the button's action, so the button acts on the same offer that chose
        // its picture.
        const LessonOffer offer = m_offer;
        PopUp& popUp = makePopUpWindow(*this, CloseButton::with);
        addChoice(popUp, 0, offer.isFirst ? "top_start_goStartBtn1.png" : "top_start_goStartBtn2.png",
                  [this, offer] {
                      // There may be no lesson to offer. The press has then closed the pop-up
                      // already, and all that remains is to open the lock, or the screen would
                      // stay dead.
                      if (!offer.lesson)
                          return openLock();
                      progressMarker(db, offer.lesson->kyokaId);
                      control.goTo(route::start{*offer.lesson});
                  });
        addChoice(popUp, 1, "top_start_goSubChoiceBtn.png", [this] { control.goTo(route::sub_choice{}); });
    }

    void offerDrillsAndMovies()
    {
        PopUp& popUp = makePopUpWindow(*this, CloseButton::with);
        addChoice(popUp, 0, "top_select_drillBtn.png", [this] { leaveFor(route::drill_detail{}); });
        addChoice(popUp, 1, "top_select_movieBtn.png", [this] { leaveFor(route::movieList{}); });
    }

    // Row 0 is the upper and row 1 the lower of two places, so a pop-up holds two choices at most.
    void addChoice(PopUp& popUp, int row, const QString& picture, const Action& chosen)
    {
        const Action pressed = pressing(soundTable::btnGo, [this, chosen] {
            // The pop-up goes before the choice runs, because that may leave the screen or open
            // the lock on it.
            removePop();
            chosen();
        });
        addPlateButton(popUp, popUp.popup_base.scaled(0.76, 0.78).row(row, 2, 2 * brankWidth), picture,
                       pressed, {Qt::white, 24, color::accent, 4});
    }

    void addDebugButton(const Box& box)
    {
        add<PlateButton>(box, ButtonLook{panelPlate, {16}}, "日付を戻す").onRelease([this] {
            // A press that is not taken leaves the days alone. A taken one has to open the lock
            // again, since the screen stays.
            if (!takePress())
                return;
            db.prevDays();
            openLock();
        });
    }

    // Both helpers are optional because they need the layout worked out in create, and so cannot
    // be made together with the scene.
    std::optional<HomePet> m_pet;
    std::optional<SubMenu> m_subMenu;
    LessonOffer m_offer;
    Node* m_foodBadge = nullptr;
    Text* m_foodCount = nullptr;
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::top& params)
{
    return parent.add<Top>(app, params);
}

} // namespace torvela
