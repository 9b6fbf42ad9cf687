/*
 * Builds the app, attaches its two life-cycle listeners, announces the opening and asks for the
 * loading scene. StudyReminders clears notifications on open and resume, and plans new ones from
 * the database on suspend or exit. The scene factory given to App turns each route into its scene.
 */
#include "start/startScript.h"

#include "rules/reminders.h"
#include "scenes/scenes.h"
#include "start/recordKeeper.h"

namespace torvela {
namespace {

/// Reminders exist only while the app is not in front.
class StudyReminders : public QObject {
public:
    // The app becomes the QObject parent and so deletes this object. The flag keeps one departure
    // from scheduling twice: a suspend schedules and clears it, so an exit that follows does
    // nothing, whereas an exit straight after a resume schedules.
    explicit StudyReminders(App& app) : QObject(&app), m_app(app)
    {
        LifeCycle& lifeCycle = app.engine.lifeCycle;
        lifeCycle.listen(*this, SystemEvent::open, [this] { cancel(); });
        lifeCycle.listen(*this, SystemEvent::suspend, [this] {
            schedule();
            m_setNotificationFlg = false;
        });
        lifeCycle.listen(*this, SystemEvent::resume, [this] {
            m_setNotificationFlg = true;
            cancel();
        });
        lifeCycle.listen(*this, SystemEvent::exit, [this] {
            if (m_setNotificationFlg)
                schedule();
        });
    }

private:
    void cancel()
    {
        Engine& engine = m_app.engine;
        // Taken before cancelAll(), because the badge test below needs to know what had arrived
        // until then.
        const std::vector<Notification> received = engine.notifications.received();
        for (const Notification& each : received)
            m_app.printDebug("notification of " + each.utc.toString(Qt::ISODate));
        engine.notifications.cancelAll();
        // Only a posted reminder sets the badge, and a desktop is slow to get in touch with.
        if (!received.empty())
            engine.host.setIconBadge(0);
    }

    void schedule()
    {
        Engine& engine = m_app.engine;
        const QString sound = engine.assets.file(Assets::sound + QString("13.mp3"));
        std::vector<Notification> notifications;
        for (const Reminder& each :
             m_planner.plan(m_app.db, engine.clock.localTime(), m_app.appState.debugMode))
            notifications.push_back({each.utc, each.text, each.badge, sound});
        // With nothing planned, the host is not called to deliver and the buttons' state stays as
        // it is.
        if (notifications.empty())
            return;
        engine.notifications.schedule(notifications);
        engine.host.deliverNotifications(engine.documents);
        m_app.control.lock.changeBtnIsActive(true);
    }

    App& m_app;
    ReminderPlanner m_planner;
    bool m_setNotificationFlg = false; ///< an exit schedules only when no suspend has since the last resume
};

Scene& sceneFor(Node& parent, App& app, const Route& route)
{
    // The type held in the route picks the makeScene overload, so a new route without one fails to
    // compile.
    return std::visit([&](const auto& params) -> Scene& { return makeScene(parent, app, params); }, route);
}

} // namespace

std::unique_ptr<App> startApp(const Config& config, const EngineOptions& options, Host& host)
{
    auto app = std::make_unique<App>(config, options, host, sceneFor);
    // Both listeners belong to the app through their QObject parent, hence the bare new. They must
    // exist before open() below, or they would miss that event.
    new StudyReminders(*app);
    new RecordKeeper(*app);
    app->engine.lifeCycle.open();
    app->control.goTo(route::loadDB{}, {Effect::fade, 0});
    return app;
}

} // namespace torvela
