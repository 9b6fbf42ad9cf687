/*
 * Carries out one line of text as a command on a Device and answers with a JSON object that
 * describes the state afterwards. runCommand splits the line and hands it to carryOut, which
 * checks the arguments and calls the device. A DeviceError becomes part of the answer, and the
 * state is reported all the same, so the caller sees where a failed command left the device. The
 * describe overloads turn alerts, notifications and wrapped texts into JSON.
 */
#include "drive/commands.h"

#include <QJsonArray>

#include <cmath>

namespace torvela {
namespace {

// Turns the empty result of parseNumbers into a DeviceError, so callers may index the list up to
// count - 1 without a check.
std::vector<double> numbers(const QString& text, int count)
{
    if (auto parsed = parseNumbers(text, ' ', count))
        return *parsed;
    throw DeviceError(QString("expected %1 number(s)").arg(count));
}

void carryOut(Device& device, const QString& command, const QString& argument)
{
    // These commands take no argument, and anything written after them is ignored.
    const std::map<QString, void (Device::*)()> events{{"back", &Device::back},
                                                       {"suspend", &Device::suspend},
                                                       {"resume", &Device::resume},
                                                       {"exit", &Device::exit}};

    if (const auto event = events.find(command); event != events.end()) {
        (device.*event->second)();
    } else if (command == "wait") {
        const double time = numbers(argument, 1)[0];
        // Checked before the clock is touched, so a refused wait leaves the time as it was; 0 is
        // allowed.
        if (time < 0)
            throw DeviceError("the clock can't go back");
        device.wait(Clock::Ms(time));
    } else if (command == "tap") {
        device.tap(argument);
    } else if (command == "tapat") {
        const auto at = numbers(argument, 2);
        device.tapAt({at[0], at[1]});
    } else if (command == "drag") {
        // The first two numbers are the start and the last two the end: "drag 10 20 30 40" goes
        // from (10, 20) to (30, 40).
        const auto way = numbers(argument, 4);
        device.drag({way[0], way[1]}, {way[2], way[3]});
    } else if (command == "type") {
        device.type(argument);
    } else if (command == "shot") {
        // The format is fixed as PNG, whatever ending the file name has.
        if (!device.engine().stage.snapshot().save(argument, "png"))
            throw DeviceError("can't write " + argument);
    } else {
        throw DeviceError("unknown command " + command);
    }
}

QJsonValue describe(const Alert* alert)
{
    // No alert is a normal state, and is told as null rather than as an empty object.
    if (!alert)
        return QJsonValue::Null;
    return QJsonObject{{"title", alert->title},
                       {"message", alert->message},
                       {"buttons", QJsonArray::fromStringList(alert->buttons)}};
}

QJsonArray describe(const std::vector<Notification>& notifications)
{
    QJsonArray list;
    for (const Notification& each : notifications)
        list.append(QJsonObject{
            {"utc", each.utc.toUTC().toString(Qt::ISODate)}, {"text", each.text}, {"badge", each.badge}});
    return list;
}

QJsonArray describe(const std::vector<WrappedText>& texts)
{
    QJsonArray list;
    for (const WrappedText& text : texts) {
        QJsonArray lines;
        for (const TextLine& line : text.lines)
            lines.append(QJsonObject{{"text", line.text}, {"width", line.width}});
        list.append(QJsonObject{{"text", text.text}, {"width", text.width}, {"lines", lines}});
    }
    return list;
}

} // namespace

QJsonObject runCommand(Device& device, const QString& line)
{
    QJsonObject answer{{"ok", true}};
    try {
        // Only the first space parts the command from its argument, so "type a b" types "a b" with
        // its space.
        carryOut(device, line.section(' ', 0, 0), line.section(' ', 1));
    } catch (const DeviceError& error) {
        // This replaces the whole answer, so the fields of the state must be added after the try
        // block. Exceptions of other types are not caught here and reach the caller.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    const auto overlay = device.overlay();
    answer["scene"] = device.scene();
    answer["overlay"] = overlay ? QJsonValue(*overlay) : QJsonValue::Null;
    answer["lockOpen"] = device.lockOpen();
    answer["acceptsPress"] = device.acceptsPress();
    answer["busy"] = device.busy();
    answer["movie"] = device.movie();
    answer["alert"] = describe(device.alert());
    answer["texts"] = QJsonArray::fromStringList(device.texts());
    answer["pictures"] = QJsonArray::fromStringList(device.pictures());
    answer["lines"] = describe(device.wrappedTexts());
    answer["sounds"] = QJsonArray::fromStringList(device.takeSounds());
    answer["missing"] = QJsonArray::fromStringList(device.engine().assets.missing());
    answer["notifications"] = describe(device.engine().notifications.pending());
    return answer;
}

// Gives the numbers only if every word is one and there are exactly count of them. Empty parts are
// skipped, so "1  2" with two spaces still gives two numbers, while "1 2 3" gives nothing when two
// are wanted.
std::optional<std::vector<double>> parseNumbers(const QString& text, QChar separator, int count)
{
    constexpr double largest = 1e13;
    std::vector<double> parsed;
    for (const QString& word : text.split(separator, Qt::SkipEmptyParts)) {
        bool isNumber = false;
        parsed.push_back(word.toDouble(&isNumber));
        // Written as "not smaller" so that NaN, which fails every comparison, is refused too,
        // along with infinities and anything from 1e13 up in either direction.
        if (!isNumber || !(std::abs(parsed.back()) < largest))
            return std::nullopt;
    }
    return std::ssize(parsed) == count ? std::optional(parsed) : std::nullopt;
}

} // namespace torvela
