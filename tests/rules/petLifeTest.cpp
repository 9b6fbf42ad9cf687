/*
 * Follows a pet from egg to hatching, speech and feeding, with a small word table and three pieces
 * of earned food. Time passes through the date given to each call, counted from the first study
 * day. A visit object carries state from one touch or feeding to the next, so the order of the
 * calls is part of each case.
 */
#include "rules/petLife.h"
#include "rules/childFixture.h"

namespace torvela {
namespace {

class PetLifeTest : public ChildFixture {
protected:
    void SetUp() override
    {
        ChildFixture::SetUp();
        db->mDB.oneWordMaster = {{1, pet, 1, "userName、charaName、userName"},
                                 {2, pet, 2, "later"},
                                 {3, pet, OneWordMaster::absenceLevel, "missed you"},
                                 {4, pet, OneWordMaster::hungryLevel, "hungry"},
                                 {5, pet + 1, 1, "another pet's"}};
        db->user().getFood = 3;
        db->cDB.userCalender = {{1, "2027/1/5"}};
    }

    /// The last word of the pool, `day` days after the first study.
    std::optional<QString> touch(PetVisit& visit, int day) const
    {
        // Taking the upper bound instead of a random number makes the chosen word predictable.
        return visit.speak(today.addDays(day), [](int, int most) { return most; });
    }
};

TEST_F(PetLifeTest, AHatchedPetSpeaksTheWordsOfItsLevelWithTheNamesAsTyped)
{
    EXPECT_EQ(petState(db->user()), PetState::egg);
    db->user().studyCount = 1;
    EXPECT_EQ(petState(db->user()), PetState::hatchPending);
    nameChild(*db, "charaName", Honorific::kun);
    // The name holds a placeholder, a back reference and the word userName, which must all come
    // out as typed and not be replaced again.
    db->user().charaName = "%1\\1userName";

    PetVisit visit(*db);
    EXPECT_EQ(touch(visit, 0), std::nullopt);
    visit.hatch();
    EXPECT_EQ(storedUser("charaLevel"), "1");
    // The running visit keeps to the words of level 1, and the next visit takes up level 2.
    db->user().charaLevel = 2;
    EXPECT_EQ(touch(visit, 0), "charaNameくん、%1\\1userName、charaNameくん");
    PetVisit next(*db);
    EXPECT_EQ(touch(next, 7), "later");
    EXPECT_EQ(touch(next, 8), "missed you");
}

TEST_F(PetLifeTest, HungerCountsOnceAndOnlyAfterATouch)
{
    db->user().charaLevel = 2;
    // Day 19 is a study day, so absence does not hide the hunger, which begins 10 days after the
    // feeding of day 10.
    db->cDB.userCalender.push_back({2, "2027/1/24"});
    PetVisit visit(*db);
    EXPECT_TRUE(visit.feed(today.addDays(10)));
    EXPECT_EQ(storedUser("feedFood, hungryCount, lastFeedDate"), "1|0|2027/1/15");

    EXPECT_EQ(touch(visit, 19), "later");
    EXPECT_EQ(touch(visit, 20), "hungry");
    EXPECT_TRUE(visit.feed(today.addDays(20)));
    EXPECT_TRUE(visit.feed(today.addDays(20)));
    // All three pieces of food are eaten by now.
    EXPECT_FALSE(visit.feed(today.addDays(21)));
    EXPECT_EQ(storedUser("feedFood, hungryCount, lastFeedDate"), "3|1|2027/1/25");
    EXPECT_EQ(touch(visit, 20), "later");
}

} // namespace
} // namespace torvela
