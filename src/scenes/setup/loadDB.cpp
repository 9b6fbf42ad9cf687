// The loading screen: runs the start-up steps and the server check, and owns the update prompt.

#include "control/firstScreen.h"
#include "control/parentalGate.h"
#include "rules/startUp.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// Each prompt leads either to the next one or to m_goOn, so declining, failing the gate or having
// no network still ends in the app starting.
class LoadDB : public SceneAt<route::loadDB> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        constexpr int spinnerSide = 300;
        addBackground();
        add<Picture>(safeArea.down(0.15, 0.4).scaled(0.94, 1).fitted(5.75), "loadDB_wait.png");
        m_spinner = &addPlayer(app.ssdatas.spinner(), safeArea.down(0.48, 0.88).square(), spinnerSide);
    }

private:
    void open() override
    {
        openLock();
        m_spinner->play();
        // damagedFiles() is read only after these steps, and the server check waits until the
        // damage alert is answered, so two boxes never compete.
        runStartUpSteps(db, downloadVersionFileName(app.engine.system.platform));
        if (db.damagedFiles().empty())
            checkServer();
        else
            tell({damageAlertTitle, damageAlertMessage(db.damagedFiles())}, [this] { checkServer(); });
    }

    void checkServer()
    {
        if (app.appState.isServer && app.serverUtil.isNet())
            app.serverUtil.serverConnect(*this, m_goOn, [this] { alertUpdate(); });
        else
            m_goOn();
    }

    void alertUpdate()
    {
        ask({"アプリをアップデートできるよ", "", {"いますぐアップデート", "このままおべんきょう！"}},
            [this](std::optional<int> button) {
                // Buttons count from 1. A box closed without a choice gives no number, which
                // equals neither button and so means carrying on without the update.
                if (button == 1)
                    after(followUpDelay, [this] { askAnAdult(); });
                else
                    m_goOn();
            });
    }

    void askAnAdult()
    {
        // Android goes straight to the question about the external site; the other platforms reach
        // it only through the parental gate.
        if (app.appState.isAndroid)
            return confirmExternalSite();
        openParentalGate(*this,
                         {.passed = [this] { confirmExternalSite(); },
                          .dismissed = m_goOn,
                          .wrongMessage = "入力された値が間違っているようです。アップデートをせず起動します",
                          .afterWrong = m_goOn});
    }

    void confirmExternalSite()
    {
        // Here the consenting button is the second one, unlike in alertUpdate().
        ask({"注意", "外部サイトに遷移します。よろしいですか？", {"NO", "OK"}},
            [this](std::optional<int> button) { button == 2 ? openStore() : m_goOn(); });
    }

    void openStore()
    {
        // The network is asked again, since the answer in checkServer() dates from before the
        // prompts.
        if (!app.serverUtil.isNet()) {
            after(followUpDelay, [this] { tell({"通信エラー", checkTheNetwork}, m_goOn); });
            return;
        }
        if (!app.config.storeUrl.isEmpty())
            app.engine.host.openInBrowser(app.config.storeUrl);
        // Loading continues behind the browser, whether or not a page was opened.
        m_goOn();
    }

    AnimationObject* m_spinner = nullptr;
    const Action m_goOn = [this] { loaded(*this); };
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::loadDB& params)
{
    return parent.add<LoadDB>(app, params);
}

} // namespace torvela
