// What the system shows over the app: alert boxes and the activity indicator.
#pragma once

#include "engine/stage.h"

#include <deque>

namespace torvela {

struct Alert {
    QString title;
    QString message;
    QStringList buttons{"OK"}; ///< up to five
};

class Dialogs {
public:
    /// Learns the pressed button, counted from 1, or nothing when the box was dismissed.
    using Listener = std::function<void(std::optional<int> button)>;

    explicit Dialogs(Stage& stage);

    /// A box asked for while another is up comes when that one has closed.
    void showAlert(QObject& owner, Alert alert, Listener listener);
    /// The box that is up, if any.
    const Alert* alert() const { return m_alerts.empty() ? nullptr : &m_alerts.front().alert; }
    void dismissAlert() { close(std::nullopt); }

    void setActivityIndicator(bool on);
    bool isActivityIndicatorOn() const { return m_indicator; }

private:
    struct Pending {
        Alert alert;
        QPointer<QObject> owner;
        Listener listener;
    };

    void buildBox();
    void close(std::optional<int> button);

    Stage& m_stage;
    Node& m_indicatorLayer;
    Node& m_alertLayer;
    std::deque<Pending> m_alerts;
    QPointer<Node> m_box;
    QPointer<Node> m_indicator;
};

} // namespace torvela
