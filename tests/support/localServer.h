// The real torvela-server, on a free port, with a fresh certificate and a folder of its own.
#pragma once

#include "base/config.h"
#include "support/files.h"

#include <QProcess>
#include <QTemporaryDir>

#include <functional>

namespace torvela {

class LocalServer {
public:
    static constexpr auto program = TORVELA_BIN_DIR "/torvela-server";
    static constexpr auto updateFolder = "serverCheck/newTorvela/";

    /// `environment` gives the server's, for the folder that it serves.
    explicit LocalServer(const std::function<QProcessEnvironment(const QString&)>& environment = {})
    {
        if (environment)
            m_process.setProcessEnvironment(environment(path("")));
        m_process.setStandardErrorFile(m_home.filePath("errors"));
        // Another test may take the port between its choice and its use.
        for (int attempt = 0; attempt < 3; ++attempt) {
            QFile::remove(settingsFile());
            QProcess::execute(program, {"--set-up", "--settings", settingsFile()});
            m_process.start(program, {"--with-parent", "--settings", settingsFile(), "--folder", path("")});
            if (m_process.waitForReadyRead())
                return;
        }
        throw StartError(errorOutput());
    }

    ~LocalServer() { stop(); }

    void stop()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    QString settingsFile() const { return m_home.filePath("settings.ini"); }
    /// All that the server has written to its standard error.
    QString errorOutput() const { return bytesOf(m_home.filePath("errors")); }
    Config config() const { return Config::read(settingsFile()); }

    /// Where the file of a request path lies: path("upload/newTorvela/1.0_ABCDE12345.zip").
    QString path(const QString& name) const { return m_home.filePath("files/" + name); }

    void put(const QString& name, const QByteArray& bytes) const { writeBytes(path(name), bytes); }

    /// Replaces the version file of every platform.
    void announce(const QByteArray& versionFile) const
    {
        for (const QString platform : {"PC", "iOS", "Android"})
            put(updateFolder + ("VersionFile_" + platform + ".txt"), versionFile);
    }

private:
    QTemporaryDir m_home;
    QProcess m_process;
};

} // namespace torvela
