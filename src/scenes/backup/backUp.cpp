// The adults' screen: back all records up under a restore code, or bring them back by one.

#include "control/firstScreen.h"
#include "control/furniture.h"
#include "control/parentalGate.h"
#include "rules/restoreCode.h"
#include "scenes/backup/codePopUps.h"
#include "scenes/backup/transferAlerts.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// A flow marks the screen busy, and its last alert hands control to m_endFlow, which frees the
// screen again. A completed restore goes to `loaded` instead. A new path through this class must
// end in one of the two, or the screen stays busy.
class BackUp : public SceneAt<route::backUp> {
public:
    using SceneAt::SceneAt;

    // The order of the cuts sets the layout: the button for the earlier apps takes its strip from
    // the bottom first, and the two panels then share what is left.
    void create() override
    {
        addTitleBand("title_backUp.png");
        addBackButton(pressing(soundTable::btnBack, [this] { control.goTo(route::gakunennSelect{}); }));
        addHelpButton(pressing(soundTable::btnGo, [this] { showHelp(); }));

        const TextStyle codeStyle{.size = 28, .color = color::text[3], .slashedZeros = true};
        Box panels = body();
        addButton(panels.cutBottom(0.8 * titleSize, brankWidth).inset(2), "Torvela１〜６からの復元はこちら",
                  [this] {
                      askForEarlierCode(*this, [this](int gakunenn, const QString& code) {
                          restoreEarlier(gakunenn, code);
                      });
                  });

        const Box made = addPanel(panels.column(0, 2, brankWidth), "バックアップする", "復元コード作成",
                                  [this] { backUp(); });
        m_madeCode = &add<Text>(made, madeCodeLabel(db.cDB2.allUserBackUp), codeStyle);

        Box entered =
            addPanel(panels.column(1, 2, brankWidth), "復元する", "復元コードで復元", [this] { restore(); });
        // Reduces the panel's free room to a single row, from which the button is cut on the
        // right; the plate and the code fill the rest.
        entered = entered.sized(entered.w, 0.8 * titleSize);
        addButton(entered.cutRight(0.3 * entered.w, brankWidth), "入力", [this] { enterCode(); });
        add<Shape>(entered, Plate{QColor(240, 242, 246), 8});
        m_enteredCode = &add<Text>(entered.inset(6), "復元コード未入力", codeStyle);
    }

    void didShow() override
    {
        // The help's own didHide opens this screen's lock after it has gone.
        after(100, [this] { showHelp(); });
    }

private:
    void addButton(const Box& box, const QString& label, Action clicked)
    {
        const ButtonLook look{{color::main, Plate::round, color::stroke, 4}, bandLettering(21)};
        add<PlateButton>(box, look, label).onRelease(pressing(soundTable::btnGo, std::move(clicked)));
    }

    /// Gives the room between the heading and the button.
    Box addPanel(const Box& box, const QString& heading, const QString& button, Action clicked)
    {
        // Drawn first so that the heading and the button lie on top of it.
        add<Shape>(box, Plate{Qt::white, 16});
        Box inside = box.inset(brankWidth);
        const Box bar = inside.cutTop(0.6 * titleSize, strokeWidth);
        add<Shape>(bar, Plate{color::kyoka[1], 9});
        add<Text>(bar.scaled(0.9), heading, TextStyle{.size = 21, .color = Qt::white, .bold = true});
        addButton(inside.cutBottom(0.8 * titleSize, brankWidth), button, std::move(clicked));
        return inside;
    }

    void showHelp() { control.showOverlay(route::backUpOverlay{}, {Effect::fromBottom, 500}); }

    void enterCode()
    {
        // The pop-up starts with the code accepted last, and m_code changes on acceptance alone,
        // so leaving the pop-up keeps the earlier code.
        askForCode(*this, m_code, [this](const QString& code) {
            m_code = code;
            m_enteredCode->setText(code);
        });
    }

    void backUp()
    {
        // Asked before the network, as no connection helps when there is nothing to back up.
        if (db.cDB2.allUserBackUp.activeUser == 0)
            return refuse(
                {"エラー", "バックアップすべきデータがありません。バックアップ作成処理を中止します。"});
        setBusy(true);
        if (!app.serverUtil.isNet())
            return refuse({"通信エラー", checkTheNetwork});
        m_transfers.backUp();
        // Transfers::backUp has already emptied the code in the record, so this takes the old code
        // off the screen while the new backup runs. `report` shows the new one.
        showMadeCode();
    }

    void restore()
    {
        setBusy(true);
        // An empty code is turned away before the adult is asked to agree to overwriting the data.
        if (m_code.isEmpty())
            return tell({"注意", "「入力」を押下し、復元コードを入力して下さい", {"はい"}}, m_endFlow);
        confirm("復元をすると、現在のデータが全て消えて上書きされます。よろしいですか？",
                [this] { m_transfers.restore(m_code); });
    }

    void restoreEarlier(int gakunenn, const QString& code)
    {
        setBusy(true);
        confirm("復元をすると、該当の学年の現在のデータが全て消えて上書きされます。よろしいですか？",
                [this, gakunenn, code] {
                    // Set only after the adult has agreed. `report` puts it back to 0 when the
                    // restore has succeeded or its archive was refused.
                    app.appState.gakunenn = gakunenn;
                    m_transfers.restore2(gakunenn, code);
                });
    }

    // Checks the network before the question, so that nobody agrees to a restore that can't start.
    // Both restores come through here with the screen already busy.
    void confirm(const QString& question, const Action& agreed)
    {
        if (!app.serverUtil.isNet())
            return refuse({"エラー", checkTheNetwork});
        ask({"注意", question, {"はい", "いいえ"}}, [this, agreed](std::optional<int> button) {
            // Just the value 1 agrees. Any other button, or no value at all, counts as a no and
            // ends the flow.
            if (button == 1)
                return agreed();
            app.appState.gakunenn = 0;
            m_endFlow();
        });
    }

    void refuse(const Alert& alert)
    {
        // The alert is captured by copy because the callers pass temporaries, which are gone by
        // the time the delay is over.
        after(followUpDelay, [this, alert] { tell(alert, m_endFlow); });
    }

    void report(TransferEnd end)
    {
        // Comes before the alert, so that the label behind it already matches the record.
        showMadeCode();
        tell(alertFor(end), [this, end] {
            if (end == TransferEnd::restored || end == TransferEnd::refusedArchive)
                app.appState.gakunenn = 0;
            // After a restore the screen isn't freed here, since `loaded` takes over from it.
            end == TransferEnd::restored ? loaded(*this) : m_endFlow();
        });
    }

    void showMadeCode() { m_madeCode->setText(madeCodeLabel(db.cDB2.allUserBackUp)); }

    const Action m_endFlow = [this] {
        setBusy(false);
        openLock();
    };
    // Lives as long as the screen, so its count of taken codes spans all backups of one visit.
    Transfers m_transfers{db, app.serverUtil, app.engine.zip, app.engine.clock,
                          [this](TransferEnd end) { report(end); }};
    QString m_code; ///< as accepted in its pop-up
    Text* m_madeCode = nullptr;
    Text* m_enteredCode = nullptr;
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::backUp& params)
{
    return parent.add<BackUp>(app, params);
}

} // namespace torvela
