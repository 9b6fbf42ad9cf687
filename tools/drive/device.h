// The whole app without a window, on a virtual clock, with a finger to work it and an eye to read it.
#pragma once

#include "control/app.h"
#include "drive/recordingHost.h"
#include "start/commandLine.h"

namespace torvela {

/// Something that was asked of a device and can't be done.
struct DeviceError : std::runtime_error {
    explicit DeviceError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

/// A text that may wrap, as it is shown.
struct WrappedText {
    QString text;
    double width = 0; ///< that it is laid out in, in content units
    std::vector<TextLine> lines;
};

class Device {
public:
    /// Launches the app. Without a virtual start in the options its clock starts at the present time.
    Device(const Config& config, EngineOptions options);

    App& app() { return *m_app; }
    Engine& engine() { return m_app->engine; }
    const RecordingHost& host() const { return m_host; }

    /// The clock stands still while a real request or archive job is under way.
    void wait(Clock::Ms time);
    /// A text, a picture's path, `@switch`, `@pet` or `@row:7`; with `#2` the second in reading order.
    /// While an alert is up, one of its buttons.
    void tap(const QString& name);
    void tapAt(QPointF at);
    void drag(QPointF from, QPointF to);
    void type(const QString& text);
    void back();
    void suspend();
    void resume();
    void exit();

    QString scene();
    std::optional<QString> overlay();
    /// The lock's flag alone, which scheduling the reminders opens while a flow may still hold the press.
    bool lockOpen() { return m_app->control.lock.getBtnIsActive(); }
    /// Whether a press on a button would be taken now.
    bool acceptsPress() { return m_app->control.lock.acceptsPress(); }
    bool busy() { return engine().dialogs.isActivityIndicatorOn(); }
    bool movie() { return !engine().stage.movieLayer().childNodes().empty(); }
    const Alert* alert() { return engine().dialogs.alert(); }

    /// What is visible, in drawing order; what is scrolled out of sight is included.
    QStringList texts();
    QStringList pictures();
    std::vector<WrappedText> wrappedTexts();
    /// The sounds started since this was last asked.
    QStringList takeSounds() { return std::exchange(m_sounds, {}); }
    /// What `tap` would press.
    Node& find(const QString& name);

private:
    std::vector<Node*> visibleNodes();
    void finishRealWork();

    DocumentsClaim m_claim;
    RecordingHost m_host;
    QStringList m_sounds;
    std::unique_ptr<App> m_app;
};

} // namespace torvela
