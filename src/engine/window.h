// The desktop window: shows the stage at any size, and turns mouse, keys and signals into a phone's events.
#pragma once

#include "engine/engine.h"

#include <QAbstractNativeEventFilter>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QSocketNotifier>

namespace torvela {

class Window : public QGraphicsView, private QAbstractNativeEventFilter {
public:
    explicit Window(Engine& engine);
    ~Window() override;
    Q_DISABLE_COPY_MOVE(Window)

    /// What a close does, which needs no display.
    void endAsAtAClose();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& exposed) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    QPointF contentPoint(const QSinglePointEvent& event) const;
    bool isInEditedField(const QMouseEvent& event);

    Engine& m_engine;
    QSocketNotifier m_signals;
    bool m_selectingText = false;
    bool m_backKeyDown = false;
};

} // namespace torvela
