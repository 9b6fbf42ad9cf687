// The screen: the display tree in its layers, and the way of a touch to the node that takes it.
#pragma once

#include "engine/assets.h"
#include "engine/lineBreaker.h"
#include "engine/node.h"

#include <QGraphicsScene>
#include <QMarginsF>

namespace torvela {

class ScrollView;
class TextField;

struct ScreenMetrics {
    QSizeF size{640, 360}; ///< in content units
    QMarginsF insets;      ///< what notches and bars cover
    double density = 2;    ///< pixels to a content unit
};

class Stage {
public:
    Stage(Clock& clock, Assets& assets, const ScreenMetrics& metrics);

    Clock& clock() const { return m_clock; }
    Assets& assets() const { return m_assets; }
    QGraphicsScene& graphics() { return m_graphics; }
    /// What breaks the lines of every text on this screen.
    LineBreaking& lineBreaking() { return m_lineBreaking; }

    Box screen() const { return {0, 0, m_metrics.size.width(), m_metrics.size.height()}; }
    Box safeArea() const;
    double density() const { return m_metrics.density; }
    void setDensity(double density) { m_metrics.density = density; }
    /// Draws each window on the stage at once, for a wait that holds the one thread.
    void paintNow();

    /// The layers, from the back: the app's scenes, a movie, the system's dialogs.
    Node& sceneLayer() { return m_sceneLayer; }
    Node& movieLayer() { return m_movieLayer; }
    Node& dialogLayer() { return m_dialogLayer; }

    /// One finger, or the mouse, in content coordinates.
    void press(QPointF at);
    void move(QPointF at);
    void release(QPointF at);
    void cancelTouch();
    /// The mouse wheel: positive scrolls towards the end.
    void wheel(QPointF at, double distance);

    /// The frontmost visible node at the point that takes touches.
    Node* hitTest(QPointF at);

    /// The text field that is being edited, if any.
    TextField* keyboardFocus() const;
    void setKeyboardFocus(TextField* field);

    QImage snapshot();

private:
    void send(Touch::Phase phase, QPointF at);

    Clock& m_clock;
    Assets& m_assets;
    ScreenMetrics m_metrics;
    LineBreaking m_lineBreaking;
    QGraphicsScene m_graphics;
    Node m_root{*this};
    Node& m_sceneLayer = m_root.add();
    Node& m_movieLayer = m_root.add();
    Node& m_dialogLayer = m_root.add();

    QPointer<Node> m_touched;
    QPointF m_touchStart;
    QPointer<Node> m_keyboardFocus;
};

} // namespace torvela
