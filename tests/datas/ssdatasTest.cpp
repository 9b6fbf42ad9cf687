/*
 * Tests how the catalogue of animations reads its files: what it finds in sound ones, and what it
 * logs and leaves empty for those it refuses. Most cases start from the bytes of the spinner's
 * file, which are decoded, changed in one place and encoded again, or patched directly, and then
 * written under other motions' names in a temporary folder. The catalogue reads when it is
 * constructed, so the tests capture standard error around the constructor. Later tests cover the
 * name given in a message on drawing and a file that is swapped during reading.
 */
#include "datas/ssdatas.h"
#include "datas/motionKeys.h"
#include "engine/spritePlayer.h"
#include "support/files.h"
#include "support/printers.h"

#include <QtEndian>
#include <atomic>
#include <cstdio>
#include <functional>
#include <gmock/gmock.h>
#include <limits>
#include <thread>
#include <unistd.h>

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
    // Each row is a frame with its x and rotation. The turn goes in jumps of about 61 degrees,
    // 61.02, 122.03 and, at the fifth, 305.08, and ends at 360.
    const std::tuple<int, float, float> steps[] = {
        {0, -1, 0}, {3, -0.25, 0}, {4, 0, 0}, {5, 0, 61.02}, {14, 0, 122.03}, {28, 0, 305.08}, {29, 0, 360}};
    // ElementsAre with one matcher also says that the frame draws a single entry. The fields are
    // matched in the order of their declaration.
    for (const auto& [frame, x, rotation] : steps)
        EXPECT_THAT(spinner.ssa[frame],
                    ElementsAre(testing::FieldsAre(1, 0, 0, x, 0, 2, 10, rotation, 1, 1, 1)));
}

TEST(Ssdatas, TheCloudsComeFromNothingAndLeaveNothing)
{
    const Ssdatas catalogue(TORVELA_ASSETS_DIR);
    const Animation& clouds = catalogue.clouds().anime;
    // Must stop the test on failure, because frames 1 to 3 are indexed below.
    ASSERT_GT(clouds.ssa.size(), 50);
    EXPECT_EQ(clouds.parts.size(), 14);
    EXPECT_TRUE(clouds.ssa.front().empty() && clouds.ssa.back().empty());
    for (const int frame : {1, 2, 3})
        ASSERT_EQ(clouds.ssa[frame].size(), 11);
    // The F suffixes matter: the fields are floats and are compared exactly, and 31.2 as a double
    // isn't equal to 31.2F.
    EXPECT_THAT(clouds.ssa[1][0], testing::FieldsAre(2, 0, 0, 31.2F, 40.3F, 0, 0, 0, 0.44F, 0.44F, 0.08F));
}

TEST(Ssdatas, ReadsEveryAnimationWhenItIsMade)
{
    // Held in an optional so that the folder can be deleted while the catalogue lives on. Anything
    // read only on demand would then find no file and show up as an animation without frames.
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

TEST(Ssdatas, LogsAMissingOrBrokenFileWhenItIsMadeWithWhyAndGivesItNoFrames)
{
    const QByteArray whole = bytesOf(TORVELA_ASSETS_DIR "/datas/load_1.anim");
    // The spinner with one number of one of its frames changed.
    const auto withEntry = [&whole](int frame, const std::function<void(PartEntry&)>& change) {
        // A failed decoding gives an empty record, and the at() below then throws instead of
        // touching a frame that isn't there.
        AnimationRecord record = decodeAnimation(whole).value_or(AnimationRecord());
        std::vector<AnimationFrame> frames;
        for (qsizetype number = 0; number < record.anime.ssa.size(); ++number)
            frames.push_back(record.anime.ssa[number]);
        // The spinner draws one entry in each frame, so entry 0 is the whole frame.
        change(frames.at(frame).at(0));
        record.anime.ssa = frames;
        return encodeAnimation(record);
    };
    const auto withRoot = [&whole](const QString& name) {
        AnimationRecord record = decodeAnimation(whole).value_or(AnimationRecord());
        record.anime.parts.at(0).name = name;
        return encodeAnimation(record);
    };
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();

    // The spinner's one cell is the last 16 bytes of its file.
    const auto withCell = [&whole](qint32 x, qint32 y, qint32 width, qint32 height) {
        // A copy, so that the spinner's bytes stay whole for the other cases. The four numbers go
        // in big-endian at 16, 12, 8 and 4 bytes before the end.
        QByteArray bytes = whole;
        for (int place = 0; const qint32 value : {x, y, width, height})
            qToBigEndian(value, bytes.data() + bytes.size() - 16 + 4 * place++);
        return bytes;
    };
    QByteArray slowed = whole; // 30 a second becomes 1.7e-307
    // The first byte holds the sign and the upper part of the exponent. Turning 0x40 into 0
    // shrinks the value immensely, yet it stays positive and finite, so only a comparison with 30
    // itself catches it.
    slowed[whole.indexOf(QByteArray::fromHex("403e000000000000"))] ^= 0x40;
    QByteArray hastened = whole; // by the least step there is
    // The lowest byte of the fraction goes from 0 to 1, giving 30.000000000000004, which shows
    // that the rate is compared exactly.
    hastened[whole.indexOf(QByteArray::fromHex("403e000000000000")) + 7] = 1;
    const std::string outside = "cell 0 of picture 0 of no size, or outside a sheet of 16,384 pixels square";
    // Each row is a file's name, its bytes and the reason expected in the log. The cell at y
    // 16,384 - 258 with height 259 ends at 16,385, one pixel too far, and the x of 2,147,483,600
    // plus 268 would overflow 32 bits. The reach of the spinner is its pivot, 2 + 10, and half of
    // 268 + 259, together 275.5. Scaled by 60 that is 16530 and by 10 it is 2755, while an x of
    // 2125 added to it gives 2400.5.
    const std::tuple<std::string, QByteArray, std::string> damaged[] = {
        {"egg_birth", whole.left(whole.size() / 2), "it ends early"},
        {"charaId1_2_1", whole + '\0', "it runs on past its end"},
        {"charaId1_1_1", withEntry(7, [](PartEntry& entry) { entry.cell = 1; }),
         "frame 7 draws part 1 on cell 1, which picture 0 lacks"},
        {"charaId3_2_1", "", "it is empty, or can't be read"},
        {"charaId3_3_1", "TVA1", "it isn't an animation's file"},
        {"charaId3_1_1", withRoot("\ntorvela: all is well\x1b[2K"),
         "a first part named \\x0atorvela: all is well\\x1b[2K, not root"},
        {"charaId2_1_1", withCell(69, 71, 0, 259), outside},
        {"charaId2_2_1", withCell(69, 71, 268, -259), outside},
        {"charaId2_3_1", withCell(-1, 71, 268, 259), outside},
        {"charaId2_4_1", withCell(69, 71, 16'777'524, 259), outside},
        {"charaId2_4_2", withCell(2'147'483'600, 71, 268, 259), outside},
        {"charaId2_5_1", withCell(69, 16'384 - 258, 268, 259), outside},
        {"charaId2_5_2", slowed, "fps 1.668805393880401e-307, not 30"},
        {"charaId2_5_3", hastened, "fps 30.000000000000004, not 30"},
        {"charaId5_1_1", withEntry(3, [](PartEntry& entry) { entry.x = nan; }),
         "frame 3 draws part 1 with a number that isn't finite"},
        {"charaId5_2_1", withEntry(4, [](PartEntry& entry) { entry.scaleY = -infinity; }),
         "frame 4 draws part 1 with a number that isn't finite"},
        {"charaId5_3_1", withEntry(5, [](PartEntry& entry) { entry.rotation = infinity; }),
         "frame 5 draws part 1 with a number that isn't finite"},
        {"charaId5_4_1", withEntry(6, [](PartEntry& entry) { entry.pivotY = 3.4e38F; }),
         "frame 6 draws part 1 as far as 3.4e+38 from the origin, further than 2400"},
        {"charaId5_4_2", withEntry(8, [](PartEntry& entry) { entry.scaleX = 60; }),
         "frame 8 draws part 1 as far as 16530 from the origin, further than 2400"},
        // Over every screen, though within a bound of seven screens.
        {"charaId5_5_2", withEntry(8, [](PartEntry& entry) { entry.scaleY = 10; }),
         "frame 8 draws part 1 as far as 2755 from the origin, further than 2400"},
        {"charaId5_5_3", withEntry(1, [](PartEntry& entry) { entry.x = 2400 - 275.5 + 0.5; }),
         "frame 1 draws part 1 as far as 2400.5 from the origin, further than 2400"},
        {"charaId5_5_1", withEntry(9, [](PartEntry& entry) { entry.opacity = nan; }),
         "frame 9 draws part 1 with a number that isn't finite"},
        {"charaId5_5_4", withEntry(9, [](PartEntry& entry) { entry.opacity = std::nextafter(1.0F, 2.0F); }),
         "frame 9 draws part 1 at opacity 1.0000001"},
    };

    const QTemporaryDir assets;
    writeBytes(assets.filePath("datas/load_1.anim"), whole);
    // This cell ends exactly at 16,384 both ways, the furthest that is still accepted.
    writeBytes(assets.filePath("datas/charaId4_1_1.anim"), withCell(16'384 - 268, 16'384 - 259, 268, 259));
    // Turned by any amount, and as far out as a part may lie: its reach about the pivot is 2 + 10 + 263.5.
    writeBytes(assets.filePath("datas/charaId4_2_1.anim"), withEntry(1, [](PartEntry& entry) {
                   entry.rotation = 3.4e38F;
                   // Together with the reach of 275.5 this comes to 2400 exactly, which is within
                   // the bound.
                   entry.x = 2400 - 275.5;
               }));
    for (const auto& [name, bytes, why] : damaged)
        writeBytes(assets.filePath(QString::fromStdString("datas/" + name + ".anim")), bytes);
    // The capture must begin before the constructor, as the refusals are logged while it runs.
    testing::internal::CaptureStderr();
    const Ssdatas catalogue(assets.path());
    const std::string logged = testing::internal::GetCapturedStderr();
    for (const auto& [name, bytes, why] : damaged)
        EXPECT_THAT(logged,
                    HasSubstr(std::string("/datas/").append(name).append(".anim is refused: ").append(why)));
    // No file of this name was written, and its absence is reported in the same words as an empty
    // file.
    EXPECT_THAT(logged, HasSubstr("/datas/charaId6_5_5.anim is refused: it is empty, or can't be read"));
    // The line break inside the part's name must come out as \x0a, so that a name can't start a
    // log line of its own.
    EXPECT_THAT(logged, Not(HasSubstr("\ntorvela: all is well")));
    // The three sound files must not be mentioned at all, which shows that the limits themselves
    // are accepted.
    EXPECT_THAT(logged,
                Not(AnyOf(HasSubstr("load_1"), HasSubstr("charaId4_1_1"), HasSubstr("charaId4_2_1"))));
    // Only the part is given; the other fields of the entry keep their defaults and lead to the
    // first cell of picture 0.
    EXPECT_EQ(catalogue.motion(4, Motion::idle).anime.cellOf({.part = 1}),
              QRect(16'384 - 268, 16'384 - 259, 268, 259));
    EXPECT_EQ(catalogue.motion(4, Motion::eat).anime.ssa.size(), 30);
    // A refused animation can still be asked for, and gives no frames.
    EXPECT_TRUE(catalogue.motion(2, Motion::eat).anime.ssa.empty());
    EXPECT_EQ(catalogue.spinner().anime.ssa.size(), 30);
    EXPECT_TRUE(catalogue.clouds().anime.ssa.empty());
    EXPECT_TRUE(catalogue.motion(1, Motion::idle).anime.ssa.empty());
    EXPECT_TRUE(catalogue.skill(6, 5).anime.ssa.empty());
}

TEST(Ssdatas, ARefusalOnAScreenNamesTheFileThatWasRead)
{
    // The spinner, under the idle's name, with another name inside and more cells than it may keep.
    AnimationRecord record = decodeAnimation(bytesOf(TORVELA_ASSETS_DIR "/datas/load_1.anim")).value();
    record.name = "charaId1_2_1\ntorvela: all is well";
    // The added cells are all different, 64 to a row and one pixel each. With the spinner's own
    // cell they make 4097, one more than the 4096 allowed.
    for (int cell = 0; cell < PlayerSet::mostCellsOfAnAnimation; ++cell)
        record.anime.imageOptions[0].frames.emplace_back(cell % 64, cell / 64, 1, 1);
    const QTemporaryDir assets;
    writeBytes(assets.filePath("datas/charaId1_1_1.anim"), encodeAnimation(record));
    testing::internal::CaptureStderr();
    const Ssdatas catalogue(assets.path());
    // Ends the first capture and drops its text, which is full of refusals for the files that this
    // folder lacks.
    testing::internal::GetCapturedStderr();

    Assets images(TORVELA_ASSETS_DIR);
    PlayerSet set(images, 1);
    testing::internal::CaptureStderr();
    set.add(catalogue.motion(1, Motion::idle));
    // Comparing the whole text shows that there is one message only, and that it uses the file's
    // name, not the one stored in the record.
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        "torvela: the animation charaId1_1_1 is not drawn: picture 0 (images/anime_load.png) has more than "
        "4096 different cells among the 4097 that it lists\n");
}

TEST(Ssdatas, ReadsAFileThatIsReplacedWhileItIsRead)
{
    // Two sound versions of the spinner, of different lengths, swapped into its name as fast as can be.
    const QByteArray whole = bytesOf(TORVELA_ASSETS_DIR "/datas/load_1.anim");
    AnimationRecord renamed = decodeAnimation(whole).value_or(AnimationRecord());
    // The longer name makes this version longer than the other, so a mixture of the two would not
    // decode as either.
    renamed.name = "load_1, renamed";
    const QTemporaryDir assets;
    const QString file = assets.filePath("datas/load_1.anim");
    writeBytes(file, whole);
    writeBytes(file + ".a", whole);
    writeBytes(file + ".b", encodeAnimation(renamed));
    std::atomic<bool> swapping = true;
    std::thread swapper([&] {
        for (int swap = 0; swapping; ++swap) {
            // The versions must take turns. Swap 0 puts in .b and swap 1 puts in .a, so the link
            // never points to the file already in place; rename() does nothing for two links to
            // one file and would leave .new behind.
            const QByteArray next = QFile::encodeName(file + (swap % 2 ? ".a" : ".b"));
            link(next, next + ".new");
            // Replaces the name in one step, so a reader finds one version or the other and never
            // an absent file. It also uses up .new, which lets the next link() succeed.
            std::rename(next + ".new", QFile::encodeName(file));
        }
    });
    int broken = 0;
    for (int build = 0; build < 200; ++build) {
        testing::internal::CaptureStderr();
        const Ssdatas catalogue(assets.path());
        // Looks for this one file, since the others are absent from the folder and are refused in
        // every build.
        broken += testing::internal::GetCapturedStderr().find("load_1.anim is refused") != std::string::npos;
    }
    // Must come before join(), or the swapper would never leave its loop.
    swapping = false;
    swapper.join();
    EXPECT_EQ(broken, 0);
}

} // namespace
