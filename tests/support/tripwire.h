// The environment under which a real process runs with the tripwire (support/tripwire.cpp) over one folder.
#pragma once

#include <QProcessEnvironment>

namespace torvela {

/// `trip` is one of the tripwire's variables, or empty, and `step` its value.
inline QProcessEnvironment tripwireOver(const QString& folder, const QString& trip = {}, int step = 0)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", TORVELA_TRIPWIRE);
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    environment.insert("TRIPWIRE_FOLDER", folder);
    if (!trip.isEmpty())
        environment.insert(trip, QString::number(step));
    return environment;
}

} // namespace torvela
