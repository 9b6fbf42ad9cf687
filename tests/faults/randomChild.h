// A child who does anything at any moment, and is drawn to whatever it has pressed least.
#pragma once

#include "drive/device.h"

#include <random>
#include <set>

namespace torvela {

class RandomChild {
public:
    /// `words` are what it types.
    RandomChild(int seed, QStringList words) : m_random(seed), m_words(std::move(words)) {}

    /// One event, and a moment after it. Throws DeviceError on a screen that can't be left.
    void act(Device& device);

    /// The scenes and overlays that it has seen.
    const std::set<QString>& seen() const { return m_seen; }
    /// Its last events, for the report of a failure.
    std::string trail() const { return m_trail.join('\n').toStdString(); }

private:
    /// Something that would take a touch, by a name that outlasts it.
    struct Target {
        QString name;
        QPointF at;
    };

    void look(Device& device);
    void chooseEvent(Device& device);
    void tapSomething(Device& device);
    void holdAndLetGo(Device& device);
    void goAway(Device& device);
    void pause(Device& device);

    std::optional<Target> chooseTarget(Device& device);
    QPointF anywhere(Device& device);
    int draw(int least, int most) { return std::uniform_int_distribution(least, most)(m_random); }
    void note(Device& device, const QString& event);

    std::mt19937 m_random;
    QStringList m_words;
    std::map<QString, int> m_presses;
    std::set<QString> m_seen;
    QStringList m_trail;
};

} // namespace torvela
