// A real torvela-drive process with the tripwire (support/tripwire.cpp) stretched over its documents folder.
#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QTemporaryFile>

namespace torvela {

class DrivenProcess {
public:
    /// `trip` is one of the tripwire's variables, or empty. Returns once the app has had time to start.
    DrivenProcess(const QString& documents, const QString& settingsFile, const QString& trip, int step);

    /// Does nothing once the process has died.
    void send(const QString& command);
    /// Taps each in turn, with time for all that follows it.
    void press(const QStringList& names);
    /// Ends the input and waits for the end of the process.
    void finish();

    /// The message of the alert that is up, or nothing.
    QString alertMessage() const { return m_answer["alert"]["message"].toString(); }
    bool isAtRest() const { return m_answer["acceptsPress"].toBool() || m_answer["alert"].isObject(); }
    /// The commands that the driver could not carry out.
    const QStringList& refused() const { return m_refused; }

    bool wasKilled() const;
    bool endedWell() const;
    QString errorOutput() const;
    /// The steps by which the process has changed its files, each as a call and a file's name.
    QStringList steps() const;

private:
    QTemporaryFile m_errors;
    QProcess m_process;
    QJsonValue m_answer;
    QStringList m_refused;
};

} // namespace torvela
