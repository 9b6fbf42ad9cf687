// A child with a pet in slot 2 of grade 1, whose masters are a few rows that each test adds to.
#pragma once

#include "rules/awards.h"
#include "rules/names.h"
#include "support/databaseFixture.h"

namespace torvela {

class ChildFixture : public DatabaseFixture {
protected:
    static constexpr int pet = 3;

    // The tables come first, then the grade, then the slot in it. The masters are set straight in
    // memory, so a test depends on no shipped data.
    void SetUp() override
    {
        open();
        db->createMasterTables();
        db->createCustomTables();
        db->enterGrade(1);
        db->chooseUser(2);
        namePet(*db, pet, "タマ");
        db->mDB.kyokaMaster = {{1, "算数"}, {2, "国語"}};
        // Kept in the order of their ids from 1 on, because lesson() takes id - 1 as the index.
        db->mDB.testMaster = {
            {.id = 1, .kyokaId = 1, .no = 1, .titleNo = 1, .movieUrl = "abcdefghijkl", .right = 2},
            {.id = 2, .kyokaId = 1, .no = 2, .titleNo = 3, .right = 2},
            {.id = 3, .kyokaId = 2, .no = 1, .titleNo = 2, .right = 2}};
    }

    /// Adds a prize with the next id, named "p<id>", for a value of at least `threshold`.
    RewardConMaster& offer(PrizeKind kind, ConditionValue value, int threshold, Moment moment = Moment::any)
    {
        // The id counts all conditions but the number only those of one kind: after two rooms and
        // a secret, the next room gets id 4 and number 3.
        std::vector<RewardConMaster>& conditions = db->mDB.rewardConMaster;
        const int id = static_cast<int>(conditions.size()) + 1;
        const int no = static_cast<int>(std::ranges::count(conditions, kind, &RewardConMaster::prizeId)) + 1;
        db->mDB.rewardMaster[pet][id] = {pet, id, kind, no, "p" + QString::number(id)};
        conditions.push_back(
            {id, kind, no, moment, value, Comparison::atLeast, QString::number(threshold), "if"});
        // The reference holds only until the next offer(), which may move the vector's elements.
        return conditions.back();
    }

    // An id outside the list, 0 included, makes at() throw.
    const TestMaster& lesson(int id) const { return db->mDB.testMaster.at(id - 1); }
    // Reads grade 1's file, so it sees what was written and not what db holds in memory.
    QString stored(const QString& query) const { return sql("custom_1.sqlite", query); }
    QString storedUser(const QString& columns) const
    {
        return stored("SELECT " + columns + " FROM userBasic WHERE id = 2");
    }

    /// As in "rest2 p1+p2 p3".
    static QString summary(const Awards& awards)
    {
        // Items keep their order and are parted by spaces, the prizes of one item by plus signs.
        // Any item that is neither a rest day, prizes nor a last day becomes "jankenResult"; no
        // awards give an empty string.
        QStringList items;
        for (const AwardItem& item : awards) {
            if (const auto* rest = std::get_if<award::RestDay>(&item)) {
                items << "rest" + QString::number(rest->daysToGo);
            } else if (const auto* prizes = std::get_if<award::Prizes>(&item)) {
                QStringList titles;
                for (const award::Prize& prize : prizes->won)
                    titles << prize.title;
                items << titles.join('+');
            } else {
                items << (std::holds_alternative<award::LastDay>(item) ? "janken" : "jankenResult");
            }
        }
        return items.join(' ');
    }

    const QDate today{2027, 1, 5};
};

} // namespace torvela
