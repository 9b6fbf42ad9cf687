/*
 * Checks the baked motions of the six pets against tables of expected lengths, part names, part
 * counts and cells. Each pet has ten motions, reached through one index that spans the catalogue's
 * base motions and its skills, and the tables follow that order. Pet 2, the dog, has rows of its
 * own because its parts differ from motion to motion. The catalogue is built anew from the asset
 * folder in each test.
 */
#include "datas/motionKeys.h"
#include "datas/ssdatas.h"
#include "support/printers.h"

#include <QImageReader>

#include <gmock/gmock.h>

using namespace torvela;
using testing::ElementsAre;

namespace {

// Names come in the order of the parts list, so comparing two results compares order as well as
// content.
QStringList partsOn(const Animation& anime, int imageNo)
{
    QStringList names;
    for (const AnimationPart& part : anime.parts)
        if (part.imageNo == imageNo)
            names << part.name;
    return names;
}

/// A pet's ten motions, in the order of their keys.
const AnimationRecord& motionAt(const Ssdatas& catalogue, int pet, int index)
{
    // Both calls count from 1: index 0 is Motion(1), index 4 is Motion(5), index 5 is skill 1 and
    // index 9 is skill 5.
    return index < 5 ? catalogue.motion(pet, Motion(index + 1)) : catalogue.skill(pet, index - 4);
}

/// The largest distance by which a part's pivot differs between two frames.
float furthestMove(const AnimationFrame& from, const AnimationFrame& to)
{
    // Entries are paired by part number, not by place in the frame. A part drawn in only one of
    // the frames is ignored, and two frames with no part in common give 0.
    float furthest = 0;
    for (const PartEntry& entry : from)
        if (const auto same = std::ranges::find(to, entry.part, &PartEntry::part); same != to.end())
            furthest = std::max(furthest, std::hypot(entry.x - same->x, entry.y - same->y));
    return furthest;
}

TEST(Ssdatas, HoldsEveryPetsMotionsWithTheirPartsCellsAndLengths)
{
    // These are lower bounds. The test of the resting pose reads frame 50 of index 1 and frame 160
    // of the skills, which 56 and 166 frames leave in range.
    const size_t leastFrames[] = {56, 56, 1, 1, 1, 166, 166, 166, 166, 166};
    // The 0 for pet 2 only holds its place, as that pet is compared with partsOfTheDog.
    const size_t parts[] = {60, 0, 47, 49, 44, 42};
    const size_t partsOfTheDog[] = {40, 45, 44, 44, 44, 47, 47, 47, 47, 47};
    const size_t cellsFromPet2[][10] = {{21, 29, 25, 25, 22, 25, 22, 25, 23, 25},
                                        {19, 28, 26, 25, 21, 25, 25, 28, 25, 21},
                                        {17, 26, 20, 21, 18, 22, 21, 21, 23, 22},
                                        {15, 22, 18, 18, 18, 17, 18, 15, 17, 19},
                                        {17, 24, 17, 20, 17, 19, 17, 20, 19, 20}};
    const Ssdatas catalogue(TORVELA_ASSETS_DIR);
    for (int pet = 1; pet <= 6; ++pet) {
        const QString sheet = QString("images/chara0%1.png").arg(pet);
        const QRect sheetRect({}, QImageReader(TORVELA_ASSETS_DIR "/" + sheet).size());
        for (int index = 0; index < 10; ++index) {
            const auto& [name, anime, image] = motionAt(catalogue, pet, index);
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(name, "charaId" + QString::number(pet) + motionKeys.at(index));
            // Stops the whole test, not just this motion, when a motion is too short.
            ASSERT_GE(anime.ssa.size(), leastFrames[index]);
            EXPECT_EQ(anime.fps, 30);
            EXPECT_EQ(image.last(), sheet);
            EXPECT_EQ(anime.parts.size(), pet == 2 ? partsOfTheDog[index] : parts[pet - 1]);
            EXPECT_EQ(anime.parts[1].name, "part_1");
            // The pet's own sheet is the last picture of a record, as checked above, so its cells
            // are in the last options.
            const auto& cells = anime.imageOptions.back().frames;
            // Pet 1 has no row in the table, and the test for it must come first, or the index
            // would be -1.
            EXPECT_TRUE(pet == 1 || cells.size() == cellsFromPet2[pet - 2][index]);
            EXPECT_TRUE(std::ranges::all_of(cells, [&](QRect cell) { return sheetRect.contains(cell); }));
            // The dog is left out because its later motions list the egg as picture 0, which moves
            // its sheet to picture 1.
            EXPECT_TRUE(pet == 2 ||
                        partsOn(anime, 0) == partsOn(catalogue.motion(pet, Motion::idle).anime, 0));
        }
    }
}

TEST(Ssdatas, EveryMotionHasItsPetsNamedPartsAndNoOthers)
{
    // The space at the end parts the common names from the pet's own, and the dog's additions
    // begin with one for the same reason. A doubled space would make split() yield an empty name
    // that is then expected as a part.
    const QString common = "root part_1 body head r-eye l-eye mouth r-mimi l-mimi r-hand l-hand r-foot ";
    const char* const ofThePet[] = {"l-foot nose sippo food gogle hair scaf",
                                    "l-foot nose sippo bag",
                                    "r-foot_1 nose sippo food makura cap",
                                    "l-foot nose sippo food headPhone",
                                    "l-foot nose shippo food fire",
                                    ("l-foot sippo food eyeCover sirome kurome cover mayuge mabutatoka "
                                     "sirome_1 kurome_1 cover_1 mayuge_1 mabutatoka_1")};
    const char* const ofTheDogsMotion[] = {"", " food", " head2", "", "", " part_2 part_3"};
    const Ssdatas catalogue(TORVELA_ASSETS_DIR);
    for (int pet = 1; pet <= 6; ++pet)
        for (int index = 0; index < 10; ++index) {
            const AnimationRecord& record = motionAt(catalogue, pet, index);
            QStringList named;
            // Parts named NewCell_ are left out here; the test of lengths and cells counts them
            // among the rest.
            for (const AnimationPart& part : record.anime.parts)
                if (!part.name.startsWith("NewCell_"))
                    named << part.name;
            // Indexes 5 to 9, the dog's skills, all take the last entry, " part_2 part_3".
            const QString expected =
                common + ofThePet[pet - 1] + (pet == 2 ? ofTheDogsMotion[std::min(index, 5)] : "");
            EXPECT_THAT(named, testing::UnorderedElementsAreArray(expected.split(' ')))
                << record.name.toStdString();
        }
}

TEST(Ssdatas, PetsAreBackAtRestWhenTheScreensLeaveAMotion)
{
    const Ssdatas catalogue(TORVELA_ASSETS_DIR);
    // Only index 1 and the skills are held to this. The bound of 12 is on the distance between a
    // part's places in the two frames, in the units of x and y.
    for (int pet = 1; pet <= 6; ++pet)
        for (const int index : {1, 5, 6, 7, 8, 9}) {
            const AnimationRecord& record = motionAt(catalogue, pet, index);
            const auto& frames = record.anime.ssa;
            EXPECT_LT(furthestMove(frames.at(0), frames.at(index == 1 ? 50 : 160)), 12)
                << record.name.toStdString();
        }
}

TEST(Ssdatas, TheDogsLaterMotionsListItsEggWithoutCells)
{
    const Ssdatas catalogue(TORVELA_ASSETS_DIR);
    EXPECT_THAT(catalogue.motion(2, Motion::eat).image, ElementsAre("images/chara02.png"));
    const AnimationRecord& right = catalogue.motion(2, Motion::right);
    ASSERT_THAT(right.image, ElementsAre("images/anime_2_egg.png", "images/chara02.png"));
    // With no cells in picture 0, the parts listed on it have nothing to show, and the dog itself
    // is drawn from picture 1.
    EXPECT_TRUE(right.anime.imageOptions[0].frames.empty());
    EXPECT_THAT(partsOn(right.anime, 0), ElementsAre("root", "part_1", "NewCell_32"));
    EXPECT_THAT(partsOn(catalogue.skill(2, 2).anime, 0), ElementsAre("root", "part_1", "part_2", "part_3"));
    EXPECT_EQ(partsOn(catalogue.skill(2, 3).anime, 0).last(), "NewCell_33");
}

} // namespace
