// torvela-drive: the app without a window, worked by commands on standard input.

#include "drive/commands.h"

#include <QApplication>
#include <QJsonDocument>

#include <iostream>

using namespace torvela;

namespace {

// Turns the three options into metrics, or throws a StartError that tells the accepted form.
// parseNumbers returns exactly the count asked for, so the fixed indexes below hold.
ScreenMetrics screenFrom(const CommandLine& commandLine)
{
    const auto size = parseNumbers(commandLine.value("size"), 'x', 2);
    if (!size || std::ranges::min(*size) < 200 || std::ranges::max(*size) > 4000)
        throw StartError("--size takes WIDTHxHEIGHT, each from 200 to 4000");
    const auto scale = parseNumbers(commandLine.value("scale"), ' ', 1);
    if (!scale || scale->front() < 0.25 || scale->front() > 8)
        throw StartError("--scale takes a number from 0.25 to 8");
    // Checked after the size, which sets the limit: at 640x360 no inset may exceed 90.
    const auto insets = parseNumbers(commandLine.value("insets"), ',', 4);
    if (!insets || std::ranges::min(*insets) < 0 || std::ranges::max(*insets) > std::ranges::min(*size) / 4)
        throw StartError(
            "--insets takes TOP,LEFT,BOTTOM,RIGHT, each from 0 to a quarter of the shorter side");
    // The option gives top, left, bottom, right, but the metrics take left, top, right, bottom:
    // 10,20,0,0 becomes 20, 10, 0, 0.
    return {{size->at(0), size->at(1)},
            {insets->at(1), insets->at(0), insets->at(3), insets->at(2)},
            scale->front()};
}

std::optional<QDateTime> startFrom(const CommandLine& commandLine)
{
    // No value means no virtual start, and Device then takes the present time. This must come
    // before the parsing, which would reject an empty text as invalid.
    if (commandLine.value("now").isEmpty())
        return std::nullopt;
    const auto start = QDateTime::fromString(commandLine.value("now"), Qt::ISODate);
    if (!start.isValid())
        throw StartError("--now takes a local time such as 2027-04-05T16:00:00");
    return start;
}

} // namespace

int main(int argc, char** argv)
{
    return reportingStartErrors([&] {
        const CommandLine commandLine(
            argc, argv,
            "Runs Torvela without a window, on a virtual clock. Reads one command a line and answers in "
            "JSON:\n"
            "wait MS, tap NAME, tapat X Y, drag X Y X Y, type TEXT, back, suspend, resume, exit, shot FILE.\n"
            "An answer holds ok (and error), scene, overlay, lockOpen, acceptsPress, busy, movie, alert,\n"
            "texts, pictures, lines, sounds, missing and notifications. lines has, for each text shown that\n"
            "may wrap, {text, width, lines: [{text, width}, ...]}: where it broke, widths in content units.\n"
            "lockOpen is the button lock's flag alone: scheduling the reminders at a suspend opens it while\n"
            "a flow, such as a movie, still holds the press. acceptsPress says whether a press on a button\n"
            "would be taken now; a script waits for it before a tap.",
            {{"now", "The local time at launch, such as 2027-04-05T16:00:00.", "TIME"},
             {"size", "The screen in content units.", "WxH", "640x360"},
             {"scale", "Pixels to a content unit.", "N", "2"},
             {"insets", "What notches and bars cover.", "TOP,LEFT,BOTTOM,RIGHT", "0,0,0,0"}});
        const Config config = commandLine.config();

        // Qt picks its platform when the application object is made, so this has to be set before
        // that. It overrides a value from the environment.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps a reference to this count, so it must be a variable that outlives the
        // application.
        int onlyTheName = 1; // Qt would take --platform for its own
        const QApplication application(onlyTheName, argv);

        EngineOptions options = commandLine.engineOptions();
        options.screen = screenFrom(commandLine);
        options.virtualStart = startFrom(commandLine);
        // Made after the application and so destroyed before it; the engine's waits need Qt's
        // event handling.
        Device device(config, options);

        for (std::string read; std::getline(std::cin, read);) {
            // Lines that end in CR LF lose the CR, or "exit" would not match below.
            const QString line = QString::fromStdString(read).remove('\r');
            // Compact JSON keeps each answer on one line, and endl flushes it, so a script at the
            // other end of a pipe can read it before sending its next command.
            std::cout << QJsonDocument(runCommand(device, line)).toJson(QJsonDocument::Compact).constData()
                      << std::endl;
            // The command has already gone through runCommand, so the loop returns here without
            // reaching the exit below. The match is exact: "exit" with a space after it does not
            // end the loop.
            if (line == "exit")
                return EXIT_SUCCESS;
        }
        // Reached when the input ends without an exit command, so that the app is still told to
        // exit.
        device.exit();
        return EXIT_SUCCESS;
    });
}
