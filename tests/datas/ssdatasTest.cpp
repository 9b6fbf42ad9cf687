#include "datas/ssdatas.h"
#include "datas/motionKeys.h"
#include "support/files.h"
#include "support/printers.h"

#include <gmock/gmock.h>

using namespace torvela;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

TEST(Ssdatas, TheSpinnerTurnsInSteps)
{
    const Ssdatas catalogue(TORVELA_ASSETS_DIR);
    const Animation& spinner = catalogue.spinner().anime;
    ASSERT_EQ(spinner.ssa.size(), 30);
    EXPECT_EQ(spinner.cellOf(spinner.ssa[0].at(0)), QRect(69, 71, 268, 259));
    const std::tuple<int, float, float> steps[] = {
        {0, -1, 0}, {3, -0.25, 0}, {4, 0, 0}, {5, 0, 61.02}, {14, 0, 122.03}, {28, 0, 305.08}, {29, 0, 360}};
    for (const auto& [frame, x, rotation] : steps)
        EXPECT_THAT(spinner.ssa[frame],
                    ElementsAre(testing::FieldsAre(1, 0, 0, x, 0, 2, 10, rotation, 1, 1, 1)));
}

TEST(Ssdatas, TheCloudsComeFromNothingAndLeaveNothing)
{
    const Ssdatas catalogue(TORVELA_ASSETS_DIR);
    const Animation& clouds = catalogue.clouds().anime;
    ASSERT_GT(clouds.ssa.size(), 50);
    EXPECT_EQ(clouds.parts.size(), 14);
    EXPECT_TRUE(clouds.ssa.front().empty() && clouds.ssa.back().empty());
    for (const int frame : {1, 2, 3})
        ASSERT_EQ(clouds.ssa[frame].size(), 11);
    EXPECT_THAT(clouds.ssa[1][0], testing::FieldsAre(2, 0, 0, 31.2F, 40.3F, 0, 0, 0, 0.44F, 0.44F, 0.08F));
}

TEST(Ssdatas, ReadsEveryAnimationWhenItIsMade)
{
    std::optional<QTemporaryDir> assets(std::in_place);
    for (const QFileInfo& file : QDir(TORVELA_ASSETS_DIR "/datas").entryInfoList(QDir::Files))
        writeBytes(assets->filePath("datas/" + file.fileName()), bytesOf(file.filePath()));
    const Ssdatas catalogue(assets->path());
    assets.reset();

    std::vector records{&catalogue.spinner(), &catalogue.clouds()};
    for (int pet = 1; pet <= Ssdatas::petKinds; ++pet)
        for (int number = 1; number <= baseMotionCount; ++number)
            records.insert(records.end(),
                           {&catalogue.motion(pet, Motion(number)), &catalogue.skill(pet, number)});
    for (const AnimationRecord* record : records)
        EXPECT_FALSE(record->anime.ssa.empty()) << record->name.toStdString();
}

TEST(Ssdatas, LogsAMissingOrBrokenFileWhenItIsMadeAndGivesItNoFrames)
{
    const QByteArray whole = bytesOf(TORVELA_ASSETS_DIR "/datas/load_1.anim");
    AnimationRecord unknownCell = decodeAnimation(whole).value_or(AnimationRecord());
    std::vector<AnimationFrame> frames;
    for (qsizetype number = 0; number < unknownCell.anime.ssa.size(); ++number)
        frames.push_back(unknownCell.anime.ssa[number]);
    frames.at(7).at(0).cell = 1;
    unknownCell.anime.ssa = frames;

    const QTemporaryDir assets;
    writeBytes(assets.filePath("datas/load_1.anim"), whole);
    writeBytes(assets.filePath("datas/egg_birth.anim"), whole.left(whole.size() / 2));
    writeBytes(assets.filePath("datas/charaId1_1_1.anim"), encodeAnimation(unknownCell));
    writeBytes(assets.filePath("datas/charaId3_2_1.anim"), "");
    testing::internal::CaptureStderr();
    const Ssdatas catalogue(assets.path());
    const std::string logged = testing::internal::GetCapturedStderr();
    for (const std::string name : {"egg_birth", "charaId1_1_1", "charaId3_2_1", "charaId6_5_5"})
        EXPECT_THAT(logged, HasSubstr("/datas/" + name + ".anim is missing or broken"));
    EXPECT_THAT(logged, Not(HasSubstr("load_1")));
    EXPECT_EQ(catalogue.spinner().anime.ssa.size(), 30);
    EXPECT_TRUE(catalogue.clouds().anime.ssa.empty());
    EXPECT_TRUE(catalogue.motion(1, Motion::idle).anime.ssa.empty());
    EXPECT_TRUE(catalogue.skill(6, 5).anime.ssa.empty());
}

} // namespace
