/*
 * Lists the drills of the current user, records finished runs and picks the praise for a score.
 * `drillEntries` passes each drill condition to `entryOf`, which joins the reward name, the
 * questions and the user's record, or drops the drill. An earned entry carries its own
 * `DrillMaster`, and `finishDrill` takes the reward id from there to find or create the record.
 * The score note and the praise both rest on `countRight`.
 */
#include "rules/drills.h"

#include "base/dates.h"
#include "rules/conditionValues.h"
#include "rules/prizeCheck.h"
#include "rules/streak.h"

#include <algorithm>
#include <array>

namespace torvela {
namespace {

struct PraiseTier {
    int leastPercent;
    std::array<const char*, 4> lines;
};

// Ordered from the highest percentage down, because `drawPraise` stops at the first tier that
// fits; a lower tier placed earlier would hide those after it.
constexpr std::array praiseTiers{
    PraiseTier{100,
               {"すごいね！ぜんぶせいかい！", "すばらしい！まちがいゼロ！", "ぜんぶあたり！さすがだね！",
                "かんぺき！ぜんもんせいかいだよ！"}},
    PraiseTier{80,
               {"そのちょうし！どんどんやろう", "ぜんもんせいかいまで、あとひといき！", "よくがんばったね！",
                "いいかんじ！めざせ、ぜんもんせいかい"}},
    PraiseTier{50,
               {"もういっかい　やってみよう！", "おしいぞ！つぎこそがんばろう",
                "よしよし、みなおしてもういっかい", "まちがえたところを　みなおそうね"}},
    PraiseTier{
        20, {"ふくしゅうしてみよう！", "まだまだ　できるはずだよ", "もっとやれるよ！", "つぎはがんばろう"}},
};
constexpr auto lowestPraise = "うーん。もういっかいやろう！";

QString scoreNote(const UserDrill* record)
{
    if (!record)
        return "前回のきろく：なし";
    return QString("前回のきろく：%1問中 %2問正解")
        .arg(record->result.size())
        .arg(countRight(record->result));
}

/// Null where the master data lack the drill, or give it no questions.
const DrillMaster* questionsOf(const Database& db, int rewardId)
{
    const DrillMaster* drill = findRecord(db.mDB.drillMaster, &DrillMaster::rewardId, rewardId);
    return drill && !drill->detail.empty() ? drill : nullptr;
}

std::optional<DrillEntry> entryOf(const Database& db, const RewardConMaster& condition)
{
    const RewardMaster* name = db.prizeName(condition.id);
    if (!name)
        return std::nullopt;
    DrillEntry entry{condition.no, name->title, name->bookTitle, isEarned(db, condition.id)};
    if (!entry.isGet) {
        // A hidden drill is dropped only while unearned, so it appears in the list once it is won.
        if (condition.hidden)
            return std::nullopt;
        // The hint counts answered lessons, not drills: threshold 20 with 15 answered asks for 5
        // more.
        const std::optional<int> needed = stillNeeded(condition, countAnswered(db));
        entry.note = needed ? QString("力だめしを、あと%1問といてね").arg(*needed) : "？？？";
        return entry;
    }

    const DrillMaster* drill = questionsOf(db, condition.id);
    // An earned drill without questions can't be run, so it stays off the list;
    // `earnedDrillsWithoutQuestions` reports its id instead.
    if (!drill)
        return std::nullopt;
    const UserDrill* record = findRecord(db.cDB.userDrill, &UserDrill::rewardId, condition.id);
    entry.hasRecord = record != nullptr;
    entry.note = scoreNote(record);
    entry.detail = *drill;
    return entry;
}

} // namespace

std::vector<DrillEntry> drillEntries(const Database& db)
{
    std::vector<DrillEntry> entries;
    for (const RewardConMaster& condition : db.mDB.rewardConMaster) {
        if (condition.prizeId != PrizeKind::drill)
            continue;
        if (std::optional<DrillEntry> entry = entryOf(db, condition))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

std::vector<int> earnedDrillsWithoutQuestions(const Database& db)
{
    std::vector<int> rewardIds;
    for (const RewardConMaster& condition : db.mDB.rewardConMaster)
        if (condition.prizeId == PrizeKind::drill && isEarned(db, condition.id) &&
            !questionsOf(db, condition.id))
            rewardIds.push_back(condition.id);
    return rewardIds;
}

Awards finishDrill(Database& db, const DrillEntry& drill, const Marks& marks, QDate today)
{
    // Lives until the function returns, so the record and whatever `concludeStudy` writes fall
    // within the same transaction.
    const Transaction whole = db.transaction();
    // `detail` is filled in for earned drills alone, so `drill` must be an entry with `isGet` set.
    const int rewardId = drill.detail.rewardId;
    UserDrill* earlier = findRecord(db.cDB.userDrill, &UserDrill::rewardId, rewardId);
    UserDrill& record = earlier ? *earlier : db.add(UserDrill{.rewardId = rewardId});
    ++record.howMany;
    record.dateValue = dateText(today);
    // Replaces the marks of the last run, so a drill keeps one record with its latest score and a
    // count of its runs.
    record.result = marks;
    db.save(record);
    return concludeStudy(db, Moment::drill, today);
}

int countRight(const Marks& marks)
{
    // A mark of 1 is a right answer; other values count as not right.
    return static_cast<int>(std::ranges::count(marks, 1));
}

QString drawPraise(const Marks& marks, const Draw& draw)
{
    for (const PraiseTier& tier : praiseTiers)
        if (100 * countRight(marks) >= tier.leastPercent * std::ssize(marks))
            return drawFrom(tier.lines, draw);
    return lowestPraise;
}

} // namespace torvela
