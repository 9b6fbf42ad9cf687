// The settings file. No address, login or key is built into the program: they all come from here.
#pragma once

#include <QString>

#include <stdexcept>

namespace torvela {

/// Why the program can't start, in one line for the person who started it.
struct StartError : std::runtime_error {
    /// What could not be used, for a program that also tells it in a window.
    enum class Subject { none, settingsFile, documentsFolder, documentsNotOwn, recordFile, runningApp };

    explicit StartError(const QString& reason, Subject what = Subject::none, QString where = {},
                        QString shownWhy = {})
        : std::runtime_error(reason.toStdString()), subject(what), path(std::move(where)),
          why(std::move(shownWhy))
    {
    }

    Subject subject;
    QString path; ///< of that file or folder
    QString why;  ///< in the app's language, where the subject alone doesn't say it
};

struct Config {
    struct Server {
        QString url; ///< without a closing "/"
        QString login;
        QString password;
        QString caFile; ///< one more trusted certificate, for the server and the video service
    };
    struct Probe {
        QString host; ///< empty: the app works offline
        int port = 80;
    };
    struct Video {
        QString url; ///< without a closing "/"
        QString account;
        QString password;
    };

    Server server;
    Probe probe;
    Video video;
    QString storeUrl;
    bool debug = false;

    /// Throws StartError when the file can't be read or holds a line that makes no sense.
    static Config read(const QString& path);

    /// "settings.ini" in the user's configuration folder.
    static QString defaultPath();
};

} // namespace torvela
