#include "datas/ssdatas.h"
#include "datas/motionKeys.h"
#include "support/files.h"
#include "support/printers.h"

#include <QtEndian>
#include <gmock/gmock.h>

using namespace torvela;
using testing::AnyOf;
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

    // The spinner's one cell is the last 16 bytes of its file.
    const auto withCell = [&whole](qint32 x, qint32 y, qint32 width, qint32 height) {
        QByteArray bytes = whole;
        for (int place = 0; const qint32 value : {x, y, width, height})
            qToBigEndian(value, bytes.data() + bytes.size() - 16 + 4 * place++);
        return bytes;
    };
    QByteArray slowed = whole; // 30 a second becomes 1.7e-307
    slowed[whole.indexOf(QByteArray::fromHex("403e000000000000"))] ^= 0x40;
    const std::pair<std::string, QByteArray> damaged[] = {
        {"egg_birth", whole.left(whole.size() / 2)},
        {"charaId1_1_1", encodeAnimation(unknownCell)},
        {"charaId3_2_1", ""},
        {"charaId2_1_1", withCell(69, 71, 0, 259)},
        {"charaId2_2_1", withCell(69, 71, 268, -259)},
        {"charaId2_3_1", withCell(-1, 71, 268, 259)},
        {"charaId2_4_1", withCell(69, 71, 16'777'524, 259)},
        {"charaId2_4_2", withCell(2'147'483'600, 71, 268, 259)},
        {"charaId2_5_1", withCell(69, 16'384 - 258, 268, 259)},
        {"charaId2_5_2", slowed},
    };

    const QTemporaryDir assets;
    writeBytes(assets.filePath("datas/load_1.anim"), whole);
    writeBytes(assets.filePath("datas/charaId4_1_1.anim"), withCell(16'384 - 268, 0, 268, 16'384));
    for (const auto& [name, bytes] : damaged)
        writeBytes(assets.filePath(QString::fromStdString("datas/" + name + ".anim")), bytes);
    testing::internal::CaptureStderr();
    const Ssdatas catalogue(assets.path());
    const std::string logged = testing::internal::GetCapturedStderr();
    for (const auto& [name, bytes] : damaged)
        EXPECT_THAT(logged, HasSubstr("/datas/" + name + ".anim is missing or broken"));
    EXPECT_THAT(logged, HasSubstr("/datas/charaId6_5_5.anim is missing or broken"));
    EXPECT_THAT(logged, Not(AnyOf(HasSubstr("load_1"), HasSubstr("charaId4_1_1"))));
    EXPECT_EQ(catalogue.motion(4, Motion::idle).anime.cellOf({.part = 1}),
              QRect(16'384 - 268, 0, 268, 16'384));
    EXPECT_TRUE(catalogue.motion(2, Motion::eat).anime.ssa.empty());
    EXPECT_EQ(catalogue.spinner().anime.ssa.size(), 30);
    EXPECT_TRUE(catalogue.clouds().anime.ssa.empty());
    EXPECT_TRUE(catalogue.motion(1, Motion::idle).anime.ssa.empty());
    EXPECT_TRUE(catalogue.skill(6, 5).anime.ssa.empty());
}

} // namespace
