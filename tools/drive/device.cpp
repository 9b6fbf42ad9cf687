/*
 * Works the app by pressing points on the engine's stage and reads it back from the stage's nodes.
 * A name becomes a node in find, which searches what collectVisible gathers in drawing order, and
 * the node's centre becomes the point to press. Input methods end with wait(0), so that real work
 * and queued events are dealt with before the caller reads the result. The clock moves only in
 * wait, which holds it back until real work is done.
 */
#include "drive/device.h"

#include "engine/text.h"
#include "engine/widgets/scrollView.h"
#include "engine/widgets/textField.h"
#include "start/startScript.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace torvela {
namespace {

// Lists a node before its children. A hidden or wholly transparent node takes its whole subtree
// out, whatever the children's own state.
void collectVisible(Node& node, std::vector<Node*>& nodes)
{
    if (!node.isVisible() || node.opacity() == 0)
        return;
    nodes.push_back(&node);
    for (Node* child : node.childNodes())
        collectVisible(*child, nodes);
}

QPointF centreOf(const Node& node)
{
    return node.mapToScene(node.boundingRect().center());
}

void sortInReadingOrder(std::vector<Node*>& nodes, bool byColumn)
{
    std::ranges::stable_sort(nodes, {}, [byColumn](const Node* node) {
        // Rounding lets nodes of one line share a key: centres at y 99.8 and 100.2 both count as
        // 100, and x then decides. By column y is left out, and the stable sort keeps rows with
        // the same x in drawing order.
        const QPoint centre = centreOf(*node).toPoint();
        return std::pair(byColumn ? 0 : centre.y(), centre.x());
    });
}

} // namespace

// The members' order matters: m_app is declared last and so destroyed first, while the host and
// the documents claim still exist.
Device::Device(const Config& config, EngineOptions options) : m_claim(options.documents)
{
    options.virtualStart = options.virtualStart.value_or(QDateTime::currentDateTime());
    m_app = startApp(config, options, m_host);
    engine().audio.onStart([this](const QString& name) { m_sounds.append(name); });
    wait(0);
}

void Device::wait(Clock::Ms time)
{
    finishRealWork();
    // The callback lets work that begins while time is passing be finished too.
    engine().clock.advance(time, [this] { finishRealWork(); });
    QCoreApplication::processEvents();
}

void Device::tap(const QString& name)
{
    Node& node = find(name);
    if (ScrollView* list = ScrollView::around(&node))
        list->reveal(node);
    // The centre is taken only after the list has scrolled, since revealing may move the node.
    tapAt(centreOf(node));
}

void Device::tapAt(QPointF at)
{
    engine().stage.press(at);
    engine().stage.release(at);
    wait(0);
}

void Device::drag(QPointF from, QPointF to)
{
    constexpr int steps = 8;
    engine().stage.press(from);
    // From x 0 to 80 the moves go to 10, 20 and so on up to 80, so the finger is already at the
    // end when it lets go. No virtual time passes on the way.
    for (int step = 1; step <= steps; ++step)
        engine().stage.move(from + (to - from) * step / steps);
    engine().stage.release(to);
    wait(0);
}

void Device::type(const QString& text)
{
    // The first field in drawing order gets the text, which replaces what it held. While an alert
    // is up no field is taken, and the call throws.
    for (Node* node : visibleNodes())
        if (auto* field = dynamic_cast<TextField*>(node); field && !alert()) {
            engine().stage.setKeyboardFocus(field);
            field->setText(text);
            engine().stage.setKeyboardFocus(nullptr);
            return wait(0);
        }
    throw DeviceError("no text field is open");
}

void Device::back()
{
    engine().backKey();
    wait(0);
}

void Device::suspend()
{
    engine().setInBackground(true);
}

void Device::resume()
{
    engine().setInBackground(false);
    wait(0);
}

void Device::exit()
{
    engine().lifeCycle.exit();
}

QString Device::scene()
{
    const View* view = engine().scenes.scene();
    return view ? view->name() : QString();
}

std::optional<QString> Device::overlay()
{
    const View* view = engine().scenes.overlay();
    return view ? std::optional(view->name()) : std::nullopt;
}

QStringList Device::texts()
{
    QStringList list;
    for (const Node* node : visibleNodes())
        if (const auto text = node->shownText())
            list.append(*text);
    return list;
}

QStringList Device::pictures()
{
    QStringList list;
    for (const Node* node : visibleNodes())
        if (const auto picture = node->shownPicture())
            list.append(*picture);
    return list;
}

std::vector<WrappedText> Device::wrappedTexts()
{
    std::vector<WrappedText> list;
    for (Node* node : visibleNodes())
        if (auto* text = dynamic_cast<Text*>(node); text && text->style().wrap && text->shownText())
            list.push_back({text->text(), text->box().w, text->lines()});
    return list;
}

std::vector<Node*> Device::visibleNodes()
{
    std::vector<Node*> nodes;
    // The movie's nodes come after the scene's, so find prefers them where a name occurs in both.
    // The dialog layer is left out: an alert's own texts are not listed here.
    collectVisible(engine().stage.sceneLayer(), nodes);
    collectVisible(engine().stage.movieLayer(), nodes);
    return nodes;
}

Node& Device::find(const QString& name)
{
    std::vector<Node*> nodes;
    // Under an alert only the exact text of a button is searched for. For any other name the list
    // stays empty and the search ends in the error.
    if (!alert())
        nodes = visibleNodes();
    else if (alert()->buttons.contains(name))
        collectVisible(engine().stage.dialogLayer(), nodes);
    const auto named = [&nodes](const QString& wanted) {
        std::vector<Node*> found;
        std::ranges::copy_if(nodes, std::back_inserter(found), [&wanted](const Node* node) {
            return node->shownText() == wanted || node->shownPicture() == wanted ||
                   node->objectName() == wanted;
        });
        return found;
    };

    // A picker's rows stand side by side, none in front of another: the first column's comes first.
    const bool isRow = name.startsWith("@row:");
    // The name is tried whole first, so a text that itself ends in #2 can be found. The last match
    // is the one drawn in front. An empty name is refused, as it would match nodes without an
    // object name.
    if (const auto found = named(name); !found.empty() && !name.isEmpty())
        return isRow ? *found.front() : *found.back();

    static const QRegularExpression numbered(R"(\A(.+)#([1-9][0-9]{0,5})\z)");
    if (const auto match = numbered.match(name); match.hasMatch()) {
        auto found = named(match.captured(1));
        sortInReadingOrder(found, isRow);
        // The pattern admits 1 to 999999, so the conversion can't overflow and the index can't
        // fall below zero. A number beyond the matches falls through to the error.
        if (const size_t number = match.captured(2).toUInt(); number <= found.size())
            return *found[number - 1];
    }
    throw DeviceError((alert() ? "the alert has no button " : "nothing visible is called ") + name);
}

void Device::finishRealWork()
{
    // Sleeps until an event comes instead of spinning, and sets no time limit of its own.
    while (engine().isWorking())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace torvela
