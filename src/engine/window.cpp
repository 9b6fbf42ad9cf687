#include "engine/window.h"

#include "base/log.h"
#include "engine/widgets/textField.h"

#include <QApplication>
#include <QThread>

#include <csignal>
#include <sys/eventfd.h>
#include <xcb/xcb.h>

namespace torvela {
namespace {

/// A descriptor that becomes readable at SIGTERM, SIGINT or SIGHUP: a terminal closed under the app ends it
/// so. A signal that was ignored when the program started, as SIGHUP under nohup, stays ignored.
int endSignals()
{
    // Process-wide, since a signal's handler has nothing else to reach it by.
    static const int descriptor = eventfd(0, EFD_CLOEXEC);
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction before {};
        if (sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        std::signal(number, [](int) { eventfd_write(descriptor, 1); }); // NOLINT(bugprone-signal-handler)
    }
    return descriptor;
}

// Qt's message handler is a plain function that any thread may call, so what it needs is process-wide: the
// handler that it passes each message on to, set before it is installed and left alone while it is, and the
// one window, which only the main thread reads or changes.
QtMessageHandler handlerBefore = nullptr;
Window* theWindow = nullptr;

bool displayIsLost()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform too may answer for X11, without a connection.
    return x11 != nullptr && x11->connection() != nullptr && xcb_connection_has_error(x11->connection()) != 0;
}

/// When its connection to the X server breaks, Qt ends the program at once, just after a warning. Only the
/// window needs the display, so the app first ends as at a close.
void endingOnALostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    handlerBefore(type, context, message);
    if (QThread::currentThread() != qApp->thread() || theWindow == nullptr || !displayIsLost())
        return;
    Window* window = std::exchange(theWindow, nullptr); // the close's own messages don't end it again
    logError("the display is gone, so the app ends as at a close");
    window->endAsAtAClose();
    std::exit(EXIT_SUCCESS); // where Qt would end it a moment later, as a failure
}

} // namespace

Window::Window(Engine& engine)
    : QGraphicsView(&engine.stage.graphics()), m_engine(engine),
      m_signals(endSignals(), QSocketNotifier::Read)
{
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHint(QPainter::Antialiasing);
    setBackgroundBrush(Qt::black);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    const QSizeF content = engine.stage.screen().rect().size();
    setMinimumSize((content / 2).toSize());
    resize((content * engine.stage.density()).toSize());

    connect(&m_signals, &QSocketNotifier::activated, this, [this] {
        m_signals.setEnabled(false);
        close();
    });
    QApplication::instance()->installNativeEventFilter(this);
    theWindow = this;
    handlerBefore = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(endingOnALostDisplay);
}

Window::~Window()
{
    qInstallMessageHandler(handlerBefore);
    theWindow = nullptr;
}

void Window::resizeEvent(QResizeEvent* event)
{
    const auto content = m_engine.stage.screen();
    const double scale = std::min(width() / content.w, height() / content.h);
    setTransform(QTransform::fromScale(scale, scale));
    QGraphicsView::resizeEvent(event);
}

void Window::paintEvent(QPaintEvent* event)
{
    // Here, since the window may also have been moved to a screen of another density.
    m_engine.stage.setDensity(transform().m11() * devicePixelRatioF());
    QGraphicsView::paintEvent(event);
}

/// Covers what slides in from beyond the content, in a window of another shape.
void Window::drawForeground(QPainter* painter, const QRectF& exposed)
{
    QPainterPath margins;
    margins.addRect(exposed.united(sceneRect()));
    margins.addRect(sceneRect());
    if (!sceneRect().adjusted(-2, -2, 2, 2).contains(exposed))
        painter->fillPath(margins, Qt::black);
}

void Window::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        m_engine.setInBackground(isMinimized());
    QGraphicsView::changeEvent(event);
}

void Window::closeEvent(QCloseEvent* event)
{
    endAsAtAClose();
    event->accept();
}

void Window::endAsAtAClose()
{
    m_engine.setInBackground(true);
    m_engine.lifeCycle.exit();
}

/// Another program may destroy the window outright, which Qt passes over: the app then ends as at a close.
bool Window::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    // The server's own notice only: one that another program sends has the high bit set.
    const auto* event = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (event->response_type == XCB_DESTROY_NOTIFY && event->window == internalWinId())
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
    return false;
}

void Window::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_selectingText = isInEditedField(*event);
    if (m_selectingText)
        QGraphicsView::mousePressEvent(event);
    else
        m_engine.stage.press(contentPoint(*event));
}

void Window::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (isInEditedField(*event))
        QGraphicsView::mouseDoubleClickEvent(event);
    else
        mousePressEvent(event);
}

void Window::mouseMoveEvent(QMouseEvent* event)
{
    if (m_selectingText)
        QGraphicsView::mouseMoveEvent(event);
    else
        m_engine.stage.move(contentPoint(*event));
}

void Window::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_selectingText = false;
    QGraphicsView::mouseReleaseEvent(event);
    m_engine.stage.release(contentPoint(*event));
}

void Window::wheelEvent(QWheelEvent* event)
{
    constexpr double unitsPerEighthDegree = 0.5;
    if (const int turn = event->angleDelta().y(); turn != 0)
        m_engine.stage.wheel(contentPoint(*event), -turn * unitsPerEighthDegree);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        m_backKeyDown = true;
    else if (event->key() == Qt::Key_F11)
        setWindowState(windowState() ^ Qt::WindowFullScreen);
    else if (m_engine.stage.keyboardFocus())
        QGraphicsView::keyPressEvent(event);
}

void Window::keyReleaseEvent(QKeyEvent* event)
{
    // An Escape whose press went to the input method only cancelled a conversion.
    if (event->key() != Qt::Key_Escape || event->isAutoRepeat() || !std::exchange(m_backKeyDown, false))
        return QGraphicsView::keyReleaseEvent(event);
    if (!m_engine.backKey() && m_engine.system.isAndroid())
        showMinimized();
}

QPointF Window::contentPoint(const QSinglePointEvent& event) const
{
    return viewportTransform().inverted().map(event.position());
}

bool Window::isInEditedField(const QMouseEvent& event)
{
    const TextField* field = m_engine.stage.keyboardFocus();
    return field && m_engine.stage.hitTest(contentPoint(event)) == field;
}

} // namespace torvela
