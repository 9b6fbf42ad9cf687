// The flags that the app and its driver share, and the checks made before anything is changed.
#pragma once

#include "base/config.h"
#include "engine/engine.h"
#include "engine/ownFolder.h"

#include <QCommandLineParser>

namespace torvela {

/// Whatever can't be used throws StartError.
class CommandLine {
public:
    /// Answers --help and --version itself, and then ends the program.
    CommandLine(int argc, char** argv, const QString& description,
                const QList<QCommandLineOption>& more = {});

    QString value(const QString& flag) const { return m_parser.value(flag); }

    Config config() const;
    /// With the default screen, on the real clock.
    EngineOptions engineOptions() const;

private:
    QCommandLineParser m_parser;
};

/// Makes the documents folder if need be, checks that it is the user's own, and keeps every other copy of the
/// app out of it.
class DocumentsClaim {
public:
    explicit DocumentsClaim(const QString& folder);

    const OwnFolder& folder() const { return m_folder; }

private:
    OwnFolder m_folder;
};

/// Runs a program's `main`. A StartError becomes one line and a non-zero status.
int reportingStartErrors(const std::function<int()>& program);

} // namespace torvela
