// The user screen: the grade's three slots, to enter, to fill or to empty.

#include "control/furniture.h"
#include "control/popUp.h"
#include "control/recordAlerts.h"
#include "rules/names.h"
#include "rules/timeTexts.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// Rows are never edited in place: showRow() removes a slot's old row and builds it anew. Deleting
// uses this to show the slot as empty at once, before the records go and the scene is loaded
// again.
class UserSelect : public SceneAt<route::userSelect> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        addTitleBand("title_userSelect.png");
        addBackButton([this] { backToGrades(); });
        addGradeBadge(*this, rightCorner(), Plate::round);
        for (const UserBasic& user : db.cDB.userBasic)
            showRow(user);
    }

private:
    void showRow(const UserBasic& user)
    {
        // Ids count from 1 and the array from 0, so slot 3 is at index 2, and an id outside the
        // slots makes at() throw. The reference lets the new row replace the old pointer.
        QPointer<Node>& row = m_rows.at(user.id - 1);
        if (row)
            row->remove();
        row = &add();
        // When a row is rebuilt under an open question, the new node would otherwise be drawn over
        // the pop-up.
        if (popupGroup)
            row->stackBefore(popupGroup);

        Box place = body().row(user.id - 1, slotCount, brankWidth);
        // The bin's square is cut off first, so the large button gets only the remaining width and
        // the two don't overlap.
        const Box binPlace = place.cutRight(titleSize, brankWidth).square();
        auto& button = row->add<PlateButton>(place, ButtonLook{user.hasPet() ? buttonPlate : panelPlate});
        // The slot is copied, because user may be the temporary that askToDelete() passes and is
        // gone before any press.
        button.onRelease([this, slot = user.id] { enter(slot); });

        auto& bin = row->add<PictureButton>(binPlace, "com_dustBox.png", "com_dustBoxOver.png");
        bin.onRelease(pressing(soundTable::btnBack, [this, slot = user.id] { askToDelete(slot); }));
        if (user.hasPet())
            return describe(button.face(), user);
        button.face().add<Text>(button.box().scaled(0.8), "あたらしく　とうろく", TextStyle{28, color::gray});
        // From here on the slot is empty: there is nothing to delete, so the bin is dimmed and
        // takes no presses.
        bin.setEnabled(false);
        bin.picture().setBrightness(0.7);
        bin.setOpacity(0.45);
    }

    void describe(Node& row, const UserBasic& user)
    {
        // The name gets the left 4/7 of the width. The pet's name gets 90 percent of the remaining
        // 3/7, and so ends at about 0.957.
        constexpr double split = 4.0 / 7;
        const Box upper = row.box().down(0.1, 0.58);
        row.add<Text>(upper.across(0, split).scaled(0.9, 1), childName(user),
                      TextStyle{.size = 28, .color = color::text[1], .bold = true});
        row.add<Text>(upper.across(split, split + 0.9 * (1 - split)), petName(user),
                      TextStyle{24, color::text[2], Qt::AlignLeft});
        row.add<Text>(row.box().down(0.58, 0.92).scaled(0.9 * split, 1),
                      reminderSummary(db.cDB.userLocalNotification.at(user.id - 1)),
                      TextStyle{17, color::text[3]});
    }

    void enter(int slot)
    {
        if (!takePress())
            return;
        // The user must be chosen before the click's action runs, since that reads db.user() to
        // pick the next scene. On failure the screen stays and tells why.
        if (!db.chooseUser(slot))
            return tellUnreadRecords(*this);
        click(soundTable::btnTouch,
              [this] { control.goTo(db.user().hasPet() ? Route(route::top{}) : route::charaChoice{}); });
    }

    void backToGrades()
    {
        if (!takePress())
            return;
        app.appState.gakunenn = 0;
        click(soundTable::btnBack, [this] { leaveFor(route::gakunennSelect{}); });
    }

    void askToDelete(int slot)
    {
        makeQuestionPopUp(*this, "pop_delUser.png", "けす", "やめる", [this, slot] {
            if (!takePress())
                return;
            // A user with nothing but an id is drawn as an empty slot. The deletion itself waits
            // for the click.
            showRow({.id = slot});
            click(soundTable::btnGo, [this, slot] { deleteUser(slot); });
        });
    }

    void deleteUser(int slot)
    {
        removePop();
        setBusy(true);
        db.deleteUserData(slot);
        // Entering the same scene again rebuilds the rows from the database.
        after(100, [this] { control.goTo(route::userSelect{}); });
    }

    std::array<QPointer<Node>, slotCount> m_rows;
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::userSelect& params)
{
    return parent.add<UserSelect>(app, params);
}

} // namespace torvela
