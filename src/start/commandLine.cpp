/*
 * Turns the command line into a Config and EngineOptions, and claims the documents folder for one
 * running copy. The CommandLine constructor parses and checks all flags first, so config() and
 * engineOptions() only read a parser known to hold valid input. DocumentsClaim then proves that
 * the folder can be written to and locks it. Failures travel as StartError up to
 * reportingStartErrors(), which logs them and gives the exit status.
 */
#include "start/commandLine.h"

#include "base/log.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cstdio>
#include <sys/file.h>

namespace torvela {
namespace {

// Names must match exactly, case included; anything else gives an empty optional.
std::optional<Platform> platformNamed(const QString& name)
{
    const std::map<QString, Platform> platforms{
        {"pc", Platform::pc}, {"ios", Platform::ios}, {"android", Platform::android}};
    const auto found = platforms.find(name);
    return found == platforms.end() ? std::nullopt : std::optional(found->second);
}

// std::exit flushes stdout but doesn't destroy the callers' local objects.
[[noreturn]] void answer(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::exit(EXIT_SUCCESS);
}

} // namespace

CommandLine::CommandLine(int argc, char** argv, const QString& description,
                         const QList<QCommandLineOption>& more)
{
    m_parser.setApplicationDescription(description);
    m_parser.addOptions({
        {"documents", "Where the records lie (default: your data folder).", "DIR"},
        {"settings", "The settings file (default: settings.ini in your configuration folder).", "FILE"},
        {"platform", "Whose behaviour to show: pc (default), ios or android.", "NAME", "pc"},
    });
    m_parser.addOptions(more);
    m_parser.addOptions({{"help", "Show this help."}, {"version", "Show the version."}});

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // parse() only reports a fault, where process() would print and exit by itself. The first
    // argument is taken as the program's name and skipped.
    if (!m_parser.parse(arguments))
        throw StartError(m_parser.errorText() + " Try --help.");
    if (!m_parser.positionalArguments().isEmpty())
        throw StartError("Unexpected argument '" + m_parser.positionalArguments().first() + "'. Try --help.");
    // Answered before the platform is checked, so help appears even beside a wrong platform name.
    if (m_parser.isSet("help"))
        answer(m_parser.helpText().replace("<executable_name>", QFileInfo(arguments.first()).fileName()));
    if (m_parser.isSet("version"))
        answer("Torvela " TORVELA_VERSION "\n");
    if (!platformNamed(value("platform")))
        throw StartError("Unknown platform '" + value("platform") + "': it is pc, ios or android.");
}

Config CommandLine::config() const
{
    // A settings file named by flag is read unconditionally, while the usual one may be absent,
    // which gives the default Config.
    if (m_parser.isSet("settings"))
        return Config::read(value("settings"));
    return QFile::exists(Config::defaultPath()) ? Config::read(Config::defaultPath()) : Config{};
}

EngineOptions CommandLine::engineOptions() const
{
    const QString usualDocuments =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/torvela";
    // The assets path is worked out as text from the running program's real place:
    // /opt/torvela/build/bin/app loses app, bin and build and becomes /opt/torvela/assets.
    return {
        .system = {platformNamed(value("platform")).value_or(Platform::pc)},
        .assets = QDir::cleanPath(QFile::symLinkTarget("/proc/self/exe") + "/../../../assets"),
        .documents = m_parser.isSet("documents") ? QDir(value("documents")).absolutePath() : usualDocuments,
    };
}

// The folder is opened first, then tested by creating a temporary file that removes itself, then
// locked. LOCK_NB makes a second copy fail at once instead of waiting for the first to end.
DocumentsClaim::DocumentsClaim(const QString& folder) : m_folder(folder)
{
    if (!QTemporaryFile(folder + "/writable").open())
        throw StartError("can't write to the documents folder " + folder,
                         StartError::Subject::documentsFolder, folder);
    // On the folder that was checked, whatever has since come to stand at its path. The system lifts the lock
    // when the app ends, however it ends.
    if (flock(m_folder.descriptor(), LOCK_EX | LOCK_NB) != 0)
        throw StartError("Torvela is already running on the documents folder " + folder,
                         StartError::Subject::runningApp, folder);
}

int reportingStartErrors(const std::function<int()>& program)
{
    try {
        return program();
    } catch (const StartError& error) {
        logError(error.what());
        return EXIT_FAILURE;
    }
}

} // namespace torvela
