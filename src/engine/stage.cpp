/*
 * Routes one finger, the mouse wheel and the keyboard focus to nodes of the display tree, and
 * renders that tree. A press picks the frontmost node and remembers it; moves and the release go
 * to that node wherever they fall, unless a list takes the touch over. All phases pass through
 * send(), which forgets the node when its touch is over. Both remembered nodes are held by
 * QPointer, so one that is destroyed meanwhile simply becomes null.
 */
#include "engine/stage.h"

#include "engine/widgets/scrollView.h"
#include "engine/widgets/textField.h"

#include <QGraphicsView>
#include <QPainter>

namespace torvela {
namespace {

Node* frontmostAt(Node& node, QPointF at)
{
    if (!node.isVisible())
        return nullptr;
    const bool hit = node.isHit(node.mapFromScene(at));
    // Clipped children can't be seen outside their parent. Without clipping they may stick out, so
    // they are searched even when the parent is missed.
    if (!hit && node.flags().testFlag(QGraphicsItem::ItemClipsChildrenToShape))
        return nullptr;
    const std::vector<Node*> children = node.childNodes();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Node* found = frontmostAt(**child, at))
            return found;
    return hit && node.takesTouches() ? &node : nullptr;
}

} // namespace

Stage::Stage(Clock& clock, Assets& assets, const ScreenMetrics& metrics)
    : m_clock(clock), m_assets(assets), m_metrics(metrics), m_graphics(screen().rect())
{
    m_graphics.setItemIndexMethod(QGraphicsScene::NoIndex);
    m_graphics.setStickyFocus(true);
    // The root is a member declared after the scene, so it is destroyed first and leaves the
    // scene, which would otherwise delete it.
    m_graphics.addItem(&m_root);
}

Box Stage::safeArea() const
{
    const QRectF safe = screen().rect().marginsRemoved(m_metrics.insets);
    return {safe.x(), safe.y(), safe.width(), safe.height()};
}

void Stage::press(QPointF at)
{
    // There is one touch at a time: a node still held from an earlier press is told that it is
    // over.
    cancelTouch();
    Node* target = hitTest(at);
    // A touch beside the field that is being edited puts the keyboard away, and does no more.
    if (m_keyboardFocus && target != m_keyboardFocus)
        return setKeyboardFocus(nullptr);
    // So does a touch on a gliding list only stop it.
    if (ScrollView* list = ScrollView::around(target); list && list->isGliding())
        target = list;
    m_touched = target;
    m_touchStart = at;
    send(Touch::Phase::began, at);
}

void Stage::move(QPointF at)
{
    ScrollView* list = ScrollView::around(m_touched);
    // A drag that began on a node inside a list becomes the list's. The node is cancelled, and the
    // list begins at the original point, so it gets the whole distance.
    if (list && list != m_touched && Touch{Touch::Phase::moved, at, m_touchStart}.isDrag()) {
        cancelTouch();
        m_touched = list;
        send(Touch::Phase::began, m_touchStart);
    }
    send(Touch::Phase::moved, at);
}

void Stage::release(QPointF at)
{
    // Lets a list take over a drag that shows only now, so that the node inside it isn't given an
    // ordinary release.
    move(at);
    // What has come between the finger and the node meanwhile, a pop-up say, keeps the release from it.
    const bool covered = m_touched && m_touched->isHit(m_touched->mapFromScene(at)) &&
                         m_touched != ScrollView::around(m_touched) && hitTest(at) != m_touched;
    send(covered ? Touch::Phase::cancelled : Touch::Phase::ended, at);
}

void Stage::cancelTouch()
{
    send(Touch::Phase::cancelled, m_touchStart);
}

void Stage::wheel(QPointF at, double distance)
{
    if (ScrollView* list = ScrollView::around(hitTest(at)))
        list->nudge(distance);
}

Node* Stage::hitTest(QPointF at)
{
    return screen().rect().contains(at) ? frontmostAt(m_root, at) : nullptr;
}

TextField* Stage::keyboardFocus() const
{
    return static_cast<TextField*>(m_keyboardFocus.data());
}

void Stage::setKeyboardFocus(TextField* field)
{
    TextField* before = keyboardFocus();
    if (field == before)
        return;
    // Set before either field is told, so that both see the new focus when they ask for it.
    m_keyboardFocus = field;
    if (before)
        before->endEditing();
    if (field)
        field->beginEditing();
}

QImage Stage::snapshot()
{
    QImage image((m_metrics.size * density()).toSize(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    m_graphics.render(&painter, image.rect(), screen().rect(), Qt::IgnoreAspectRatio);
    return image;
}

void Stage::send(Touch::Phase phase, QPointF at)
{
    // Forgotten before the node is told, so a handler that calls cancelTouch() doesn't end the
    // same touch twice.
    Node* node = m_touched;
    if (phase == Touch::Phase::ended || phase == Touch::Phase::cancelled)
        m_touched = nullptr;
    if (node)
        node->touch({phase, at, m_touchStart});
}

void Stage::paintNow()
{
    // repaint() paints before it returns; update() would wait for the event loop, which is held
    // up.
    for (QGraphicsView* view : m_graphics.views())
        view->viewport()->repaint();
}

} // namespace torvela
