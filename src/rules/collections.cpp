/*
 * Builds the list of earned and unearned prizes of one kind, and stores and reads back the chosen
 * room and title. `collection` walks the prize conditions in master order, pairs each with its
 * reward name, and asks `isEarned` which caption it gets. Choices are kept in the user record as
 * the numbers this walk hands out, so that order gives them their meaning.
 */
#include "rules/collections.h"

#include "rules/conditionValues.h"
#include "rules/prizeCheck.h"

#include <algorithm>

namespace torvela {
namespace {

QString placeholder(PrizeKind kind)
{
    return kind == PrizeKind::skill ? "？？？？？？" : "？？？";
}

/// The caption of the next prize to earn.
QString hint(const Database& db, const RewardConMaster& condition)
{
    const bool isRoom = condition.prizeId == PrizeKind::room;
    // Rooms are measured in lessons answered, the other kinds in food fed. A room with threshold
    // 10 after 7 answers reads のこり3問.
    const std::optional<int> needed = stillNeeded(condition, isRoom ? countAnswered(db) : db.user().feedFood);
    if (!needed || condition.prizeId == PrizeKind::title)
        return placeholder(condition.prizeId);
    return QString(isRoom ? "のこり%1問" : "あとエサ%1個").arg(*needed);
}

std::vector<CollectionEntry> standardEntries(PrizeKind kind)
{
    switch (kind) {
    case PrizeKind::room: return {{0, true, "なにもないへや", {}}};
    case PrizeKind::title: return {{0, true, "なし", "アプリスタート"}};
    default: return {};
    }
}

} // namespace

std::vector<CollectionEntry> collection(const Database& db, PrizeKind kind)
{
    std::vector<CollectionEntry> entries = standardEntries(kind);
    int no = 0;
    bool namesRanOut = false;
    bool followsEarned = true;
    for (const RewardConMaster& condition : db.mDB.rewardConMaster) {
        if (condition.prizeId != kind)
            continue;
        // Counts hidden titles too, so an entry keeps its number when a hidden one before it is
        // earned.
        if (++no > skillCount && kind == PrizeKind::skill)
            break;
        const RewardMaster* name = db.prizeName(condition.id);
        // Stays true once set: after the first missing or mismatched name, no later entry shows as
        // earned.
        namesRanOut = namesRanOut || !name || name->prizeId != kind;
        const bool isGet = !namesRanOut && isEarned(db, condition.id);
        if (isGet)
            entries.push_back({no, true, name->title, condition.ifText});
        else if (kind != PrizeKind::title || !condition.hidden)
            entries.push_back(
                {no, false, followsEarned ? hint(db, condition) : placeholder(kind), condition.ifText});
        // Gives the hint to an entry right after an earned one, or to the first. With 1 earned and
        // 2 and 3 not, 2 gets the hint and 3 the placeholder.
        followsEarned = isGet;
    }
    return entries;
}

void chooseRoom(Database& db, int no)
{
    db.user().roomId = no;
    db.save(db.user());
}

void chooseTitle(Database& db, int no)
{
    db.user().titleId = no;
    db.save(db.user());
}

int shownRoom(const Database& db)
{
    // Rooms are numbered without gaps from 1, so comparing with their count is enough to tell
    // whether the number exists.
    const auto rooms = std::ranges::count(db.mDB.rewardConMaster, PrizeKind::room, &RewardConMaster::prizeId);
    return db.user().roomId <= rooms ? db.user().roomId : 0;
}

std::optional<QString> chosenTitle(const Database& db)
{
    const auto names = db.mDB.rewardMaster.find(db.user().charaId);
    if (names == db.mDB.rewardMaster.end())
        return std::nullopt;
    int no = 0;
    // Counts the pet's title names from 1, so a `titleId` of 0 matches none.
    for (const auto& [rewardId, name] : names->second)
        if (name.prizeId == PrizeKind::title && ++no == db.user().titleId)
            return name.title;
    return std::nullopt;
}

} // namespace torvela
