/*
 * Builds the two code pop-ups and passes a typed code on once codeFault finds nothing wrong with
 * it. A fault is written into the pop-up's error line and the lock is opened for another try. Both
 * functions return at once; the answer comes later through `accepted`. They differ in who ends the
 * flow: the first closes its pop-up itself, the second leaves that to its caller.
 */
#include "scenes/backup/codePopUps.h"

#include "control/popUp.h"
#include "rules/restoreCode.h"

namespace torvela {
namespace {

/// The icons of the six earlier apps, of which one can be chosen.
class AppIcons : public Node {
public:
    AppIcons(Node& parent, const Box& box, Scene& scene) : Node(parent, box)
    {
        for (int gakunenn = 1; gakunenn <= gradeCount; ++gakunenn) {
            // The parameter hides the method of the same name, so `this->` is needed to reach the
            // node's own box.
            auto& icon = add<PictureButton>(this->box().column(gakunenn - 1, gradeCount, 6).square(),
                                            QString("backup_icon%1.png").arg(gakunenn));
            icon.onRelease(
                scene.choosing(soundTable::btnGo, [this, &icon, gakunenn] { choose(icon, gakunenn); }));
        }
    }

    int choice() const { return m_choice; }

private:
    // The chosen icon is dimmed and disabled, so it can't be pressed a second time.
    static void showChosen(PictureButton& icon, bool chosen)
    {
        icon.setEnabled(!chosen);
        icon.picture().setBrightness(chosen ? 0.5 : 1);
    }

    void choose(PictureButton& icon, int gakunenn)
    {
        // Frees the former icon first, which keeps a single icon dimmed and makes the former one
        // pressable again.
        if (m_chosen)
            showChosen(*m_chosen, false);
        showChosen(icon, true);
        m_chosen = &icon;
        m_choice = gakunenn;
    }

    PictureButton* m_chosen = nullptr;
    // 0 until an icon is chosen, then 1 to gradeCount.
    int m_choice = 0;
};

/// Shows the fault, if there is one, and gives the pop-up back to the adult.
bool passes(Scene& scene, Text& errorLine, const std::optional<QString>& fault)
{
    // Written on success as well, so the message of an earlier try disappears.
    errorLine.setText(fault.value_or(""));
    if (fault)
        scene.openLock();
    return !fault;
}

} // namespace

void askForCode(Scene& scene, const QString& code, const std::function<void(const QString& code)>& accepted)
{
    PopUp& popUp = makePopUpWindow(scene, CloseButton::with);
    const Box column = popUp.popup_base.scaled(0.74, 1);
    TextField& field = popUp.addTextField(column.down(0.18, 0.37), code);
    field.slashZeros();
    popUp.addMessage(column.down(0.43, 0.55), "復元コードを入力してください");
    Text& errorLine = popUp.addErrorLine(column.down(0.58, 0.7));
    // `accepted` is copied because the press comes after this function has returned. The names
    // captured by reference are themselves references to nodes, not to locals that end here.
    popUp.addButton(popUp.footButton(), "OK", scene.pressing(soundTable::btnGo, [&, accepted] {
        if (!passes(scene, errorLine, codeFault(field.text())))
            return;
        // Called while the pop-up still exists, as the text is read from its field.
        accepted(field.text());
        scene.removePop();
        scene.openLock();
    }));
    scene.openLock();
}

void askForEarlierCode(Scene& scene, const std::function<void(int gakunenn, const QString& code)>& accepted)
{
    PopUp& popUp = makePopUpWindow(scene, CloseButton::with);
    const Box column = popUp.popup_base.scaled(0.76, 1);
    auto& icons = popUp.add<AppIcons>(column.down(0.07, 0.3), scene);
    TextField& field = popUp.addTextField(column.down(0.34, 0.5), "");
    field.slashZeros();
    popUp.addMessage(column.down(0.53, 0.63).scaled(1.2, 1),
                     "復元するアプリを選び、復元コードを入力してください");
    Text& errorLine = popUp.addErrorLine(column.down(0.64, 0.74));
    popUp.addButton(popUp.footButton(), "復元する", scene.pressing(soundTable::btnGo, [&, accepted] {
        // The lock isn't opened on success, so a second press can't start another restore while
        // `accepted` works.
        if (passes(scene, errorLine, codeFault(field.text(), icons.choice() != 0)))
            accepted(icons.choice(), field.text());
    }));
    scene.openLock();
}

} // namespace torvela
