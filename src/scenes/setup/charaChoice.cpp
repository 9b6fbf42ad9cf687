// The pet choice: pick an egg and name who is in it.

#include "control/petMotion.h"
#include "control/popUp.h"
#include "rules/names.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// Lets the child choose an egg and then name the pet. select() keeps the chosen kind and shows its
// portrait, askForName() opens a pop-up with a suggested name, and accept() stores the name once
// it passes the check and goes on to the first settings page.
class CharaChoice : public SceneAt<route::charaChoice> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        addBackground();
        const Box eggs = safeArea.across(0, 3.0 / 7).inset(brankWidth);
        for (int i = 0; const CharaMaster& kind : db.mDB.charaMaster) {
            const auto [line, column] = std::div(i++, 2);
            auto& egg =
                add<Picture>(eggs.row(line, 3).column(column, 2).square(), eggPicture({.charaId = kind.id}));
            egg.onTap([this, &kind, &egg] { select(kind, egg); });
        }

        m_panel = safeArea.across(3.0 / 7, 1).inset(brankWidth);
        // This shrinks m_panel, and the remainder is used again for the portrait and for sizing
        // the picture in the pop-up.
        const Box button = m_panel.cutBottom(titleSize, brankWidth + strokeWidth / 2);
        add<Shape>(m_panel, Plate{QColor(232, 234, 238), 20});
        const ButtonLook look{bandPlate, bandLettering(26)};
        add<PlateButton>(button.inset(strokeWidth / 2), look, "この　たまごに　する")
            .onRelease(pressing(soundTable::btnGo, [this] {
                // Without a chosen egg the press has no effect but to give the lock back.
                if (m_selected)
                    askForName();
                openLock();
            }));
    }

private:
    void select(const CharaMaster& kind, Picture& egg)
    {
        if (!takePress())
            return;
        // The kind, the egg and the portrait are set together, so one test covers all three.
        // Tapping the chosen egg again resets it, enlarges it again and replaces the portrait.
        if (m_selected) {
            m_selectedEgg->setScale(1);
            m_portrait->remove();
        }
        m_selected = &kind;
        m_selectedEgg = &egg;
        egg.setScale(1.2);
        m_portrait = &add<Picture>(m_panel.inset(strokeWidth).fitted(1.3),
                                   QString("charaChoice_%1_1.png").arg(kind.id));
        control.play(Role::action, soundTable::chara, *this, [this] { openLock(); });
    }

    void askForName()
    {
        PopUp& popUp = makePopUpWindow(*this, CloseButton::with);
        const Box left = popUp.popup_base.across(0, 0.5);
        popUp.add<Picture>(left.sized(left.w, m_panel.h).square(),
                           QString("charaChoice_%1_2.png").arg(m_selected->id));

        const Box right = popUp.popup_base.across(0.49, 0.96);
        TextField& field = popUp.addTextField(right.down(0.21, 0.38), m_selected->name);
        popUp.addMessage(right.down(0.42, 0.54), "このこに　なまえを　つけてね");
        Text& errorLine = popUp.addErrorLine(right.down(0.55, 0.67));
        // A fault once told goes as soon as the name would pass.
        field.onChanged([&field, &errorLine] {
            // Typing can only clear the message; a new fault is told when the button is pressed.
            if (!nameFault(oneLine(field.text()), petNameLimit))
                errorLine.setText({});
        });
        popUp.addButton(right.down(0.71, 0.9), "この　なまえに　する",
                        pressing(soundTable::btnGo,
                                 [this, &field, &errorLine] { accept(oneLine(field.text()), errorLine); }));
    }

    void accept(const QString& name, Text& errorLine)
    {
        // A fault leaves the pop-up and the typed name in place, and the lock is opened for
        // another try.
        if (const auto fault = nameFault(name, petNameLimit)) {
            errorLine.setText(*fault);
            return openLock();
        }
        namePet(db, m_selected->id, name);
        removePop();
        control.goTo(route::settings{route::settings::Page::firstSetUp});
    }

    Box m_panel;
    const CharaMaster* m_selected = nullptr;
    Picture* m_selectedEgg = nullptr;
    Picture* m_portrait = nullptr;
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::charaChoice& params)
{
    return parent.add<CharaChoice>(app, params);
}

} // namespace torvela
