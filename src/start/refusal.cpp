/*
 * Runs the program and explains a StartError to someone who sees only windows. When the cause is a
 * copy already running on the same folder, that copy is asked to come to the front, and if it
 * does, no box opens. Otherwise refusalText() words the error for a message box, provided the
 * display can be seen. Each refusal is also logged and ends in a failure status.
 */
#include "start/refusal.h"

#include "base/log.h"
#include "engine/raising.h"

#include <QApplication>
#include <QMessageBox>

namespace torvela {
namespace {

/// For the adult who started the app, perhaps from a menu, with no terminal to read.
QString refusalText(const StartError& error)
{
    using Subject = StartError::Subject;
    // Every subject returns its own text except none, which falls out of the switch to the general
    // text with the error's own words.
    switch (error.subject) {
    case Subject::settingsFile:
        return "設定のファイルを読み込めないため、Torvelaを始められません。\n\n" + error.path;
    case Subject::documentsFolder:
        return "記録を置くフォルダに書き込めないため、Torvelaを始められません。\n\n" + error.path;
    case Subject::documentsNotOwn:
        return "記録を置くフォルダが、ほかの利用者から守られていないため、Torvelaを始められません。\n\n" +
               error.path + "\n\n" + error.why;
    case Subject::recordFile:
        return "記録のファイルを開けないため、Torvelaを始められません。\n\n" + error.path;
    case Subject::runningApp: return "Torvelaは、このフォルダの記録で、すでに開いています。\n\n" + error.path;
    case Subject::none: break;
    }
    return "Torvelaを始められません。\n\n" + QString(error.what());
}

/// A display that shows nothing to anyone would leave the box waiting for ever.
bool isSeen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

} // namespace

int showingRefusals(const std::function<int()>& program)
{
    try {
        return program();
    } catch (const StartError& error) {
        // Only a running copy has a window to raise; for other subjects nobody is called and the
        // result counts as no answer.
        const Raised raised =
            error.subject == StartError::Subject::runningApp ? callToRaise(error.path) : Raised::noAnswer;
        if (raised == Raised::shown) {
            logError(QString(error.what()) + ", whose window is brought to the front");
            return EXIT_FAILURE;
        }
        // Both remaining results go on to the box, since the user has seen no window yet; only the
        // log line differs.
        if (raised == Raised::notShown)
            logError(QString(error.what()) +
                     ", whose window was asked to come to the front but is not seen there");
        else
            logError(error.what());
        if (isSeen()) {
            QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), refusalText(error),
                            QMessageBox::Ok);
            // Blocks until the box is closed, so the status is returned only after that.
            box.exec();
        }
        return EXIT_FAILURE;
    }
}

} // namespace torvela
