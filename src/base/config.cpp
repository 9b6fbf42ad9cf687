#include "base/config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>

namespace torvela {
namespace {

// Not QSettings: it splits a password at a comma, eats its backslashes and skips lines it can't read.
QHash<QString, QString> readIni(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StartError("can't read the settings file " + path + ": " + file.errorString(),
                         StartError::Subject::settingsFile, path);

    static const QRegularExpression comment(R"((^\s*[;#]|\s;).*)");
    QHash<QString, QString> values;
    QString section;
    int number = 0;
    for (QString line : QString::fromUtf8(file.readAll()).split('\n')) {
        ++number;
        line = line.remove(QChar::ByteOrderMark).remove(comment).trimmed();
        const qsizetype equals = line.indexOf('=');
        if (line.startsWith('[') && line.endsWith(']'))
            section = line.mid(1, line.size() - 2);
        else if (equals > 0)
            values[section + '/' + line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();
        else if (!line.isEmpty())
            throw StartError("can't read the settings file " + path + ": line " + QString::number(number) +
                                 " is neither [section] nor key=value",
                             StartError::Subject::settingsFile, path);
    }
    return values;
}

QString baseAddress(QString url)
{
    while (url.endsWith('/'))
        url.chop(1);
    return url;
}

} // namespace

Config Config::read(const QString& path)
{
    const auto ini = readIni(path);
    Config config{
        .server = {baseAddress(ini["server/url"]), ini["server/login"], ini["server/password"]},
        .probe = {ini["probe/host"]},
        .video = {baseAddress(ini["video/url"]), ini["video/account"], ini["video/password"]},
        .storeUrl = ini["store/url"],
        .debug = ini["app/debug"] == "true",
    };
    if (const QString caFile = ini["server/ca_file"]; !caFile.isEmpty())
        config.server.caFile = QFileInfo(path).absoluteDir().absoluteFilePath(caFile);
    if (const QString port = ini["probe/port"]; !port.isEmpty())
        config.probe.port = port.toInt();
    if (config.probe.port < 1 || config.probe.port > 65535)
        throw StartError("can't read the settings file " + path + ": the probe's port is not 1 to 65535",
                         StartError::Subject::settingsFile, path);
    return config;
}

QString Config::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/torvela/settings.ini";
}

} // namespace torvela
