// The fullest records that the app can hold, and the way to every scene that shows them.
#pragma once

#include "drive/device.h"

namespace torvela::bench {

/// Density 2, on the real clock unless a Device takes them.
EngineOptions optionsFor(const QString& documents);

/// A database by itself, after the start-up steps.
struct Records {
    explicit Records(const QString& documents);

    Selection selection;
    Database db;
};

/// Gives the slot a pet and chooses it.
void adopt(Database& db, int slot, int charaId);

/// The chosen child answers every lesson, one a day, runs every drill and has every prize.
void finishGrade(Database& db);

/// Eighteen children with finished grades. The first child of grade n has pet n.
void fillHousehold(const QString& documents);

/// Makes the first child of the grade the current one, without going through the screens.
void chooseChild(Database& db, int gakunenn);

/// The list of the subject with the most lessons.
route::sub_detail longestLessonList(const Database& db);

/// Every scene after the loading screen, each overlay behind a scene that it can lie on.
std::vector<Route> everyScene(const Database& db);

/// Makes the scene and lets its entrance end.
void show(Device& device, const Route& route);

} // namespace torvela::bench
