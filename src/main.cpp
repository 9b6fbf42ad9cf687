// torvela: the app in a desktop window.

#include "engine/desktop.h"
#include "engine/raising.h"
#include "engine/window.h"
#include "start/commandLine.h"
#include "start/refusal.h"
#include "start/startScript.h"

#include <QApplication>
#include <QIcon>

using namespace torvela;

namespace {

void requireDisplay()
{
    // One variable with any content is enough, and the content itself is not checked. An empty
    // variable counts as unset.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return;
    throw StartError("there is no display to open a window on; torvela-drive runs without one");
}

} // namespace

int main(int argc, char** argv)
{
    return reportingStartErrors([&] {
        const CommandLine commandLine(argc, argv, "A study companion for primary-school children.");
        const EngineOptions options = commandLine.engineOptions();
        // Comes before QApplication is built, because Qt ends the process itself when it can't
        // load a platform, and no StartError would then be thrown.
        requireDisplay();

        // QApplication keeps a reference to this count, so the variable has to be declared before
        // it and outlive it.
        int onlyTheName = 1; // Qt would take --platform for its own
        const QApplication application(onlyTheName, argv);
        QApplication::setApplicationName("Torvela");
        return showingRefusals([&] {
            const Config config = commandLine.config();
            const DocumentsClaim claim(options.documents);
            Desktop desktop(QApplication::applicationDirPath() + "/torvela-remind");
            const std::unique_ptr<App> app = startApp(config, options, desktop);

            // Declared after `app` and so destroyed before it, since the window works on the
            // engine reached through `app`.
            Window window(app->engine);
            window.setWindowIcon(QIcon(app->engine.assets.file("images/icon.png")));
            window.show();
            const RaisingOnCall raising(claim.folder(), window);
            return QApplication::exec();
        });
    });
}
