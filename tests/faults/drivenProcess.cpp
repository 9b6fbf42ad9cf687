/*
 * Runs the driver as a child process and talks to it line by line: a command goes to its input,
 * and one line of JSON comes back and is kept as the latest answer. Its error output goes to a
 * temporary file, from which the tripwire's steps are read.
 */
#include "faults/drivenProcess.h"

#include "support/files.h"
#include "support/tripwire.h"

#include <QJsonDocument>

#include <csignal>

namespace torvela {
namespace {

constexpr int patienceMs = 120'000;
constexpr auto longEnough = "wait 3000";

} // namespace

DrivenProcess::DrivenProcess(const QString& documents, const QString& settingsFile, const QString& trip,
                             int step)
{
    // A temporary file has a name only once it is open.
    m_errors.open();
    m_process.setProcessEnvironment(tripwireOver(documents, trip, step));
    m_process.setStandardErrorFile(m_errors.fileName(), QIODevice::Append);
    m_process.start(TORVELA_BIN_DIR "/torvela-drive",
                    {"--documents", documents, "--settings", settingsFile, "--now", "2027-04-05T16:00:00"});
    m_process.waitForStarted(patienceMs);
    send(longEnough);
}

void DrivenProcess::send(const QString& command)
{
    if (m_process.state() != QProcess::Running)
        return;
    m_process.write(command.toUtf8() + '\n');
    // An answer may come in pieces. If the process dies or stays silent too long, the previous
    // answer is kept.
    while (!m_process.canReadLine())
        if (!m_process.waitForReadyRead(patienceMs))
            return finish();
    m_answer = QJsonDocument::fromJson(m_process.readLine()).object();
    if (m_answer.toObject().contains("error"))
        m_refused.append(command);
}

void DrivenProcess::press(const QStringList& names)
{
    for (const QString& name : names) {
        send("tap " + name);
        send(longEnough);
    }
}

void DrivenProcess::finish()
{
    m_process.closeWriteChannel();
    // The state is asked first because waitForFinished also returns false for a process that has
    // already ended.
    if (m_process.state() == QProcess::Running && !m_process.waitForFinished(patienceMs))
        throw std::runtime_error("the driver hangs");
}

bool DrivenProcess::wasKilled() const
{
    // On Unix, after a crash, the exit code is the number of the signal.
    return m_process.exitStatus() == QProcess::CrashExit && m_process.exitCode() == SIGKILL;
}

bool DrivenProcess::endedWell() const
{
    // Means something only after `finish()`: a process still running also shows a normal exit and
    // code 0.
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

QString DrivenProcess::errorOutput() const
{
    return bytesOf(m_errors.fileName());
}

QStringList DrivenProcess::steps() const
{
    return errorOutput().split('\n').filter("tripwire: ");
}

} // namespace torvela
