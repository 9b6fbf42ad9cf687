// The four collections of the current user's pet, and the room and title chosen from them.
#pragma once

#include "dbUtil/database.h"

namespace torvela {

inline constexpr int skillCount = 5;

struct CollectionEntry {
    int no = 0; ///< counted from 1; 0 is the standard room, or no title
    bool isGet = false;
    QString caption; ///< its name once earned; before, a hint or a placeholder
    QString ifText;
};

/// The grade's prizes of a kind from `room` to `title`. Rooms and titles begin with the entry 0; hidden
/// titles are left out until earned; there are at most `skillCount` skills.
std::vector<CollectionEntry> collection(const Database& db, PrizeKind kind);

void chooseRoom(Database& db, int no);
void chooseTitle(Database& db, int no);

/// The chosen room, or the standard one if the grade has no such room.
int shownRoom(const Database& db);

/// The name on the title plate. Nothing when none is chosen, or the pet has no such title.
std::optional<QString> chosenTitle(const Database& db);

} // namespace torvela
