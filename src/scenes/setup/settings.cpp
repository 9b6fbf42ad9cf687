// The settings: the child's name with its honorific, and the daily reminder.

#include "control/furniture.h"
#include "control/popUp.h"
#include "engine/widgets/pickerWheel.h"
#include "engine/widgets/switch.h"
#include "engine/widgets/tabBar.h"
#include "rules/names.h"
#include "rules/reminders.h"
#include "rules/timeTexts.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// One scene serves both the first set-up, with a start bar, and later visits, with a title row.
// The switch stores its state at once, while the two pop-ups store theirs on "OK" and then rewrite
// the text that m_name or m_time points to. Both the start bar and the back button leave through
// saveUserAndGoHome().
class Settings : public SceneAt<route::settings> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        // Either helper gives the room it left free, which the two blocks then share as rows 0 and
        // 1 of 2.
        const Box blocks = params.page == route::settings::Page::firstSetUp ? addStartBar() : addTitleRow();
        addNameBlock(blocks.row(0, 2, brankWidth));
        addReminderBlock(blocks.row(1, 2, brankWidth));
    }

private:
    // These two give the room that they leave.

    Box addStartBar()
    {
        addBackground();
        Box rest = safeArea.inset(brankWidth);
        // cutBottom takes the bar's strip and its gap out of rest, so rest must be returned only
        // after this.
        auto& bar =
            add<PlateButton>(rest.cutBottom(titleSize, brankWidth + strokeWidth / 2), ButtonLook{bandPlate});
        bar.face().add<Picture>(bar.box().scaled(1, 0.6).fitted(5.91), "settings_start.png");
        bar.onRelease(pressing(soundTable::btnGo, [this] { saveUserAndGoHome({.isFirst = true}); }));
        return rest;
    }

    Box addTitleRow()
    {
        addTitleBand("title_setting.png");
        addBackButton(pressing(soundTable::btnBack, [this] { saveUserAndGoHome(); }));
        addHelpButton(pressing(soundTable::btnGo, [this] {
            makePicturePopUp(*this, "pop_howChangeUser.png", CloseButton::with);
            openLock();
        }));
        add<PictureButton>(rightCorner(), "setting_logoutBtn.png", "setting_logoutBtnOver.png")
            .onRelease(pressing(soundTable::btnBack, [this] {
                makeQuestionPopUp(*this, "pop_logout.png", "はい", "いいえ",
                                  pressing(soundTable::btnGo, [this] { logOut(); }));
            }));
        return body();
    }

    /// Gives the room left of the block's button.
    Box addBlock(const Box& box, const QString& heading, const QString& button, Action pressed)
    {
        add<Shape>(box, panelPlate);
        Box inside = box.inset(2 * brankWidth, brankWidth);
        // The heading is cut off first and keeps the full width. The button then takes 34 percent
        // of the width beside the text only: 136 of an inner width of 400.
        add<Text>(inside.cutTop(inside.h * 0.3), heading,
                  TextStyle{.size = 20, .color = color::text[2], .align = Qt::AlignLeft, .bold = true});
        const Box place = inside.cutRight(inside.w * 0.34, brankWidth);
        const ButtonLook look{{color::main, Plate::round}, bandLettering(22)};
        add<PlateButton>(place.sized(place.w, 0.85 * titleSize), look, button)
            .onRelease(pressing(soundTable::btnGo, std::move(pressed)));
        return inside;
    }

    void addNameBlock(const Box& box)
    {
        const Box rest = addBlock(box, "あなたのおなまえ", "へんこう", [this] { askForName(); });
        // The pointer is kept so that acceptName() can rewrite the text without building the block
        // again.
        m_name = &add<Text>(rest.sized(0.4 * safeArea.w, rest.h), childName(db.user()),
                            TextStyle{34, color::text[1]});
    }

    void addReminderBlock(const Box& box)
    {
        Box rest = addBlock(box, "アラーム", "じかんをかえる", [this] { askForTime(); });
        m_switch = &add<Switch>(rest.cutLeft(100).sized(80, 44), db.reminder().active);
        m_switch->onRelease(choosing(soundTable::btnTouch2, [this] {
            // The handler flips the switch itself and stores the state read back from it, so the
            // screen and the database get the same value.
            m_switch->setOn(!m_switch->isOn());
            switchReminder(db, m_switch->isOn());
        }));
        m_time = &add<Text>(rest.scaled(0.9), reminderTimeText(db.reminder()), TextStyle{34, color::text[1]});
    }

    void askForName()
    {
        PopUp& popUp = makePopUpWindow(*this, CloseButton::with);
        const Box column = popUp.popup_base.scaled(0.72, 1);
        TextField& field = popUp.addTextField(column.down(0.13, 0.31), db.user().userName);
        Text& errorLine = popUp.addErrorLine(column.down(0.34, 0.46));

        // Read afresh at each opening, so a choice left behind in a pop-up that was closed without
        // "OK" is forgotten.
        m_honorific = db.user().userPrefix;
        auto& tabBar = popUp.add<TabBar>(column.down(0.49, 0.67), QStringList{"なし", "くん", "ちゃん"},
                                         color::drill[1]);
        // Tab indexes are cast to and from Honorific, so the three labels must stand in the order
        // of the enum's values.
        tabBar.select(int(m_honorific));
        tabBar.onPress([this, &tabBar](int tab) {
            // onPress hands over a tab number, but the action given to choosing takes no argument.
            // The action is therefore built around the number and called on the spot, once per
            // press.
            choosing(soundTable::btnTouch, [&] {
                m_honorific = Honorific(tab);
                tabBar.select(tab);
            })();
        });
        popUp.addButton(popUp.footButton(), "OK", pressing(soundTable::btnGo, [this, &field, &errorLine] {
                            acceptName(oneLine(field.text()), errorLine);
                        }));
    }

    void acceptName(const QString& name, Text& errorLine)
    {
        // A fault leaves the pop-up open with its message and the stored name untouched, so the
        // child can correct the text and press "OK" again.
        if (const auto fault = nameFault(name, childNameLimit)) {
            errorLine.setText("！　" + *fault);
        } else {
            nameChild(db, name, m_honorific);
            // The text is made from the stored user, honorific included, so it must follow
            // nameChild().
            m_name->setText(childName(db.user()));
            removePop();
        }
        // Needed on both paths: after a fault the pop-up has to take presses again, and after
        // success the screen below does.
        openLock();
    }

    void askForTime()
    {
        QStringList hours;
        // Hours run from 1 to 24 while rows count from 0, so hour 8 is row 7 and hour 24 is row
        // 23. The wheel's start subtracts 1 and the "OK" handler adds it back.
        for (int hour = 1; hour <= 24; ++hour)
            hours.append(QString::number(hour));
        QStringList minutes;
        for (const int minute : reminderMinutes)
            minutes.append(twoDigits(minute));
        // The stored minute is looked up by its two-digit label. A minute that is not on offer
        // gives -1, which max turns into the first row.
        const int minuteRow = std::max(0, int(minutes.indexOf(twoDigits(db.reminder().minValue))));

        auto& popUp = *new PopUp(*this, safeArea.scaled(0.56, 0.9), popUpPlate(*this));
        const Box wheels = popUp.popup_base.down(0.05, 0.72).scaled(0.76, 1);
        auto& hour = popUp.add<PickerWheel>(wheels.across(0, 0.44), hours, db.reminder().hourValue - 1);
        popUp.addMessage(wheels.across(0.44, 0.56), "：");
        auto& minute = popUp.add<PickerWheel>(wheels.across(0.56, 1), minutes, minuteRow);
        popUp.addButton(popUp.footButton(), "OK", pressing(soundTable::btnGo, [this, &hour, &minute] {
                            // The minute labels were made from reminderMinutes in order, so the
                            // row is also the index of the minute there.
                            acceptTime(hour.chosenRow() + 1, reminderMinutes.at(minute.chosenRow()));
                        }));
        popUp.announce(soundTable::pop1);
    }

    void acceptTime(int hour, int minute)
    {
        setReminderTime(db, hour, minute);
        // Accepting a time shows the switch as on, even if it was off before. The text below is
        // built from the reminder after the new time is stored.
        m_switch->setOn(true);
        m_time->setText(reminderTimeText(db.reminder()));
        removePop();
        openLock();
    }

    void logOut()
    {
        removePop();
        // The user is cleared before the change of scene, so the user screen starts with nobody
        // chosen.
        app.appState.userId.reset();
        leaveFor(route::userSelect{});
    }

    Text* m_name = nullptr;
    Switch* m_switch = nullptr;
    Text* m_time = nullptr;
    Honorific m_honorific = Honorific::none; ///< the name pop-up's, until its "OK"
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::settings& params)
{
    return parent.add<Settings>(app, params);
}

} // namespace torvela
