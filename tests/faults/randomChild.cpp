/*
 * Plays a child whose choices all come from one seeded generator, so that a seed can be repeated.
 * Each act looks at the screen, does one event, closes a movie if one has opened, and then waits
 * or lets the screen settle. Taps and holds go through chooseTarget, which favours what has been
 * pressed least by counts kept under names, because nodes don't outlast their screen. pause uses
 * the same search to find a screen on which nothing can be pressed, and throws there.
 */
#include "faults/randomChild.h"

#include "drive/journeys.h"
#include "engine/widgets/scrollView.h"
#include "engine/widgets/textField.h"

namespace torvela {
namespace {

// A hidden node hides all below it, but a disabled one is merely left out itself: its children are
// still visited.
void collectTouchable(Node& node, std::vector<Node*>& nodes)
{
    if (!node.isVisible())
        return;
    if (node.takesTouches() && node.isEnabled())
        nodes.push_back(&node);
    for (Node* child : node.childNodes())
        collectTouchable(*child, nodes);
}

// The node's own picture comes first, then the first one found depth first among its children;
// empty if there is none.
QString firstPictureIn(const Node& node)
{
    QString picture = node.shownPicture().value_or("");
    for (const Node* child : node.childNodes())
        if (picture.isEmpty())
            picture = firstPictureIn(*child);
    return picture;
}

QString placeOf(Device& device)
{
    return device.overlay().value_or(device.scene());
}

} // namespace

void RandomChild::act(Device& device)
{
    look(device);
    chooseEvent(device);
    // A movie runs in real time, so nothing that a seed should repeat may happen during it.
    if (device.movie()) {
        note(device, "close the movie");
        device.back();
    }
    pause(device);
}

void RandomChild::look(Device& device)
{
    // The insertion comes first, so the place is recorded in any case. A new place is always
    // drawn, a known one about once in a hundred times.
    if (m_seen.insert(placeOf(device)).second || draw(1, 100) == 1)
        device.engine().stage.snapshot();
}

void RandomChild::chooseEvent(Device& device)
{
    // One roll serves the whole chain, and a condition that fails passes it on. With neither
    // keyboard nor gate, 1 to 72 taps a target, 73 to 78 taps anywhere, and so on up to 98 to 100
    // for the date. At the gate, 61 to 72 may still tap a wrong answer.
    const int die = draw(1, 100);
    if (device.engine().stage.keyboardFocus() && die <= 70) {
        note(device, "type");
        if (!device.alert())
            device.type(m_words.at(draw(0, m_words.size() - 1)));
    } else if (device.alert() && device.alert()->title == "おうちのかたへ" && die <= 60) {
        note(device, "fetch an adult");
        device.tap(journey::gateButton(device, Answer::right));
    } else if (die <= 72) {
        tapSomething(device);
    } else if (die <= 78) {
        note(device, "tap anywhere");
        device.tapAt(anywhere(device));
    } else if (die <= 84) {
        note(device, "drag");
        // Drawn in a statement of its own: the order in which arguments are evaluated is not
        // fixed, and a seed could otherwise give two different drags.
        const QPointF from = anywhere(device);
        device.drag(from, anywhere(device));
    } else if (die <= 88) {
        holdAndLetGo(device);
    } else if (die <= 92) {
        note(device, "back");
        device.back();
    } else if (die <= 97) {
        goAway(device);
    } else {
        note(device, "change the date");
        journey::passDays(device, std::array{1, 1, 1, 1, 2, 9, 400, -1, -30}.at(draw(0, 8)));
    }
}

void RandomChild::tapSomething(Device& device)
{
    if (const auto target = chooseTarget(device)) {
        note(device, "tap " + target->name);
        // A way back soon loses its charm, which lets the child get far from home.
        const bool leadsBack = target->name.contains("com_triangule") || target->name.contains("com_home");
        // A tap that the lock turns away doesn't count, so the target keeps its charm for later.
        if (device.lockOpen() || device.alert())
            m_presses[target->name] += leadsBack ? 4 : 1;
        device.tapAt(target->at);
    }
}

void RandomChild::holdAndLetGo(Device& device)
{
    if (const auto target = chooseTarget(device)) {
        note(device, "hold " + target->name);
        device.engine().stage.press(target->at);
        device.wait(draw(0, 1500));
        // Let go where it was pressed, even if the node has moved or vanished meanwhile.
        device.engine().stage.release(target->at);
        device.wait(0);
    }
}

void RandomChild::goAway(Device& device)
{
    note(device, "suspend and resume");
    device.suspend();
    // The longest absence is a whole day in milliseconds, so the date changes while the app is
    // away.
    device.wait(std::array{0, 5'000, 86'400'000}.at(draw(0, 2)));
    device.resume();
}

void RandomChild::pause(Device& device)
{
    const int die = draw(1, 100);
    // Up to 15 there is no wait and up to 44 a short one; 45 alone may take 15 seconds. Above that
    // the screen must settle and offer something to press.
    if (die <= 45)
        return device.wait(die <= 15 ? 0 : draw(1, die == 45 ? 15'000 : 400));
    // While a text is being edited, the lock is closed on purpose.
    if (device.engine().stage.keyboardFocus())
        return;
    journey::settle(device);
    if (!device.alert() && !device.movie() && (device.busy() || !chooseTarget(device)))
        throw DeviceError("nothing can be pressed on " + placeOf(device));
}

std::optional<RandomChild::Target> RandomChild::chooseTarget(Device& device)
{
    Stage& stage = device.engine().stage;
    std::vector<Node*> nodes;
    collectTouchable(device.alert() ? stage.dialogLayer() : stage.sceneLayer(), nodes);

    // The rows of a list share one name, or a long list would hold the child for ever.
    std::vector<std::pair<Node*, QString>> named;
    for (Node* node : nodes) {
        const QPoint at = node->sceneBoundingRect().center().toPoint();
        const QString place =
            ScrollView::around(node) ? "in the list" : QString("%1,%2").arg(at.x()).arg(at.y());
        named.emplace_back(node, QStringList{placeOf(device), firstPictureIn(*node), place}.join(' '));
    }
    // The stable sort keeps the shuffled order among targets pressed equally often, so ties fall
    // by chance. One time in four the sort is left out, and even a worn target can come first.
    std::ranges::shuffle(named, m_random);
    if (draw(1, 4) > 1)
        std::ranges::stable_sort(named, {}, [this](const auto& each) { return m_presses[each.second]; });

    // A node covered at its centre by another would not get the touch, so it is passed over.
    for (const auto& [node, name] : named)
        if (const QPointF at = node->sceneBoundingRect().center(); stage.hitTest(at) == node)
            return Target{name, at};
    return std::nullopt;
}

QPointF RandomChild::anywhere(Device& device)
{
    const Box screen = device.engine().stage.screen();
    // Drawn before the height in its own statement, so that a seed gives the same point each time.
    const int x = draw(0, int(screen.w));
    return QPoint(x, draw(0, int(screen.h)));
}

void RandomChild::note(Device& device, const QString& event)
{
    constexpr int remembered = 25;
    m_trail.append(QString("%1 ms, %2: %3").arg(device.engine().clock.now()).arg(placeOf(device), event));
    if (m_trail.size() > remembered)
        m_trail.removeFirst();
}

} // namespace torvela
