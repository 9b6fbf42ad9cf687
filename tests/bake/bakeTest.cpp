/*
 * Checks the animation file format and the baker that turns drawings into pictures and animations.
 * The first test calls the encoder and decoder directly. The others use the Bake fixture, which
 * writes sources into a temporary project, runs the real torvela-bake as a separate process, and
 * then examines its messages and output files. Pet tests share putPet(), which supplies a complete
 * small pet around the motions under test.
 */
#include "engine/animation.h"
#include "support/files.h"
#include "support/printers.h"

#include <QImage>
#include <QProcess>

#include <gmock/gmock.h>

using namespace torvela;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

namespace {

TEST(AnimationFile, ReadsBackWhatWasWrittenWithEachEntryInAFixedLayout)
{
    // Neighbouring fields all hold different values, so swapping two of them would show. The
    // fractions are exact in binary, so they can be compared for equality after the round trip.
    const PartEntry head{.part = 3,
                         .flip = PartEntry::flipTopBottom,
                         .cell = 1,
                         .x = -4,
                         .y = -22,
                         .pivotX = 0.5,
                         .pivotY = 100,
                         .rotation = -384.25,
                         .scaleX = -1,
                         .scaleY = 0.5,
                         .opacity = 0.25};
    // The empty first frame and the first picture without cells check that lists of length zero
    // survive too.
    const AnimationRecord written{"charaId2_3_1",
                                  {.fps = 30,
                                   .parts = {{"root", 0}, {"part_1", 0}, {"body", 1}, {"head", 1}},
                                   .ssa = {{}, {{.part = 2, .x = 7}, head}},
                                   .imageOptions = {{}, {{{679, 274, 145, 147}, {426, 8, 265, 240}}}}},
                                  {"anime_2_egg.png", "chara02.png"}};
    // The entry is searched for anywhere in the bytes, so the test fixes the layout of an entry
    // but not its offset. For example, 03 02 0001 is part 3, flip 2 and cell 1, c0800000 is -4 and
    // c3c02000 is -384.25.
    const QByteArray bytes = encodeAnimation(written);
    // The part, the flip and the cell, then x, y, the pivot, the rotation, the scales and the opacity, each
    // big-endian.
    EXPECT_TRUE(bytes.contains(QByteArray::fromHex("03020001"
                                                   "c0800000c1b00000"
                                                   "3f00000042c80000"
                                                   "c3c02000"
                                                   "bf8000003f000000"
                                                   "3e800000")));

    const std::optional<AnimationRecord> read = decodeAnimation(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, written.name);
    EXPECT_EQ(read->image, written.image);
    EXPECT_EQ(read->anime.fps, 30);
    EXPECT_THAT(read->anime.parts, ElementsAre(FieldsAre("root", 0), FieldsAre("part_1", 0),
                                               FieldsAre("body", 1), FieldsAre("head", 1)));
    ASSERT_EQ(read->anime.ssa.size(), 2);
    EXPECT_TRUE(read->anime.ssa[0].empty());
    // The first entry was written with only a part and an x, so the rest must come back as
    // defaults: 0 throughout, but 1 for both scales and the opacity.
    EXPECT_THAT(read->anime.ssa[1],
                ElementsAre(FieldsAre(2, 0, 0, 7, 0, 0, 0, 0, 1, 1, 1),
                            FieldsAre(3, 2, 1, -4, -22, 0.5, 100, -384.25, -1, 0.5, 0.25)));
    EXPECT_EQ(read->anime.imageOptions.back().frames, written.anime.imageOptions.back().frames);
    EXPECT_TRUE(read->anime.imageOptions.front().frames.empty());
    // The data must end exactly where the record does: one byte too many or too few gives no
    // record at all.
    EXPECT_FALSE(decodeAnimation(bytes + '\0'));
    EXPECT_FALSE(decodeAnimation(bytes.chopped(1)));
}

QByteArray svg(const QByteArray& markup)
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="6">)" + markup + "</svg>";
}

QByteArray square(const QByteArray& colour)
{
    // Ten units high on a page of only six, so the square covers the whole picture and any pixel
    // shows its colour.
    return R"(<rect id="square" width="10" height="10" fill=")" + colour + "\"/>";
}

/// The real baker, on a small project of its own.
class Bake : public testing::Test {
protected:
    void put(const QString& source, const QByteArray& text)
    {
        writeBytes(folder.filePath("art/" + source), text);
    }
    QString baked(const QString& output) const { return folder.filePath("assets/" + output); }
    QColor colourOf(const QString& picture) const
    {
        // The middle of a picture of 10 by 6. A missing file loads as a null image, whose colour
        // is invalid and matches none expected.
        return QImage(baked("images/" + picture)).pixelColor(5, 3);
    }

    /// What it printed; a failure starts with "failed: ".
    std::string bake(const QStringList& flags = {})
    {
        QProcess baker;
        baker.start(TORVELA_BIN_DIR "/torvela-bake",
                    flags + QStringList{"--source", folder.path(), "--assets", baked("")});
        // -1 means no time limit, so a slow machine doesn't fail the test.
        baker.waitForFinished(-1);
        // After a crash the exit code means nothing, so the way the process ended is checked as
        // well.
        const bool failed = baker.exitStatus() != QProcess::NormalExit || baker.exitCode() != 0;
        return (failed ? "failed: " + baker.readAllStandardError() : baker.readAllStandardOutput())
            .toStdString();
    }

    /// A body with an arm on either side; the arm is a bar that reaches 40 to the left of its shoulder.
    /// In its nine other motions it stands still.
    void putPet(QByteArray motions)
    {
        QByteArray inventory = "[2]\nparts | root part_1 body r-hand\nidle | 6 | 2 | | root part_1";
        for (const QByteArray& other :
             QByteArray("eat study right wrong skill1 skill2 skill3 skill4 skill5").split(' ')) {
            inventory += '\n' + other + " | 6 | 2";
            // The other motions are added after the caller's text, so line numbers in the baker's
            // messages still count from the caller's first line.
            motions += "\n[" + other + " | 170]";
        }
        put("pets/inventory.txt", inventory);
        // The arm spans x from -90 to -50, so its centre is at -70, which is 20 to the left of the
        // shoulder. The rig's mirrored copy has its centre at 70. The expected positions in the
        // tests follow from these numbers.
        put("pets/2/pieces.svg",
            svg(square("red") + R"(<rect id="arm" x="-90" y="-5" width="40" height="10"/>)"));
        put("pets/2/rig.txt", "[parts]\n"
                              "body | part_1 | 0 0 | square\n"
                              "r-hand | body | -50 0 | arm\n"
                              "other-hand | body | 50 0 | arm | mirror");
        put("pets/2/motions.txt", motions);
    }

    // Each test gets its own fixture object and so an empty project, which is deleted with it.
    QTemporaryDir folder;
};

TEST_F(Bake, MakesEveryVariantAtThreeDensitiesFromSharedDrawings)
{
    // SVG's lime is Qt::green; SVG's own green is darker and would not match.
    put("lib/one.svg", svg(square("lime")));
    put("lib/two.svg", svg(square("blue") + R"(<use id="again" href="#square"/>)"));
    // Two days times two states make four pictures: d1, d1_on, d2 and d2_on. Each draws the lime
    // square first and the state's look over it, so the plain state stays lime and "_on" turns
    // blue.
    put("images/days/day.svg", "<?picture d{day}{state}?><?each day\n1..2?>"
                               "<?each state | look\n | one#square\n_on | two#again?>" +
                                   svg(R"(<use href="lib/one#square"/><use href="lib/{look}"/>)"));

    ASSERT_THAT(bake(), HasSubstr("Baked 4 of 4"));
    EXPECT_EQ(colourOf("days/d1.png"), Qt::green);
    EXPECT_EQ(colourOf("days/d2_on.png"), Qt::blue);
    EXPECT_EQ(QImage(baked("images/days/d2.png")).size(), QSize(10, 6));
    EXPECT_EQ(QImage(baked("images/days/d2@2x.png")).size(), QSize(20, 12));
    // At triple density the picture is 30 by 18, so this is its last pixel: the drawing is scaled
    // to the edge and not merely placed on a larger sheet.
    EXPECT_EQ(QImage(baked("images/days/d2@3x.png")).pixelColor(29, 17), Qt::green);
}

TEST_F(Bake, BakesOnlyWhatChangedAndRemovesWhatIsGone)
{
    put("props/tile.svg", svg(square("red")));
    put("images/plain.svg", svg(square("red")));
    put("images/tiled.svg", svg(R"(<use href="props/tile"/>)"));
    // The first run makes only plain, so the second finds just tiled to do and the third finds
    // nothing.
    EXPECT_THAT(bake({"--only", "plain"}), HasSubstr("Baked 1 of 2"));
    EXPECT_THAT(bake(), HasSubstr("Baked 1 of 2"));
    EXPECT_THAT(bake(), HasSubstr("Baked 0 of 2"));

    // Only tiled uses the tile. Limited to plain, the run has no work, and it must not mark tiled
    // as done, which the next full run proves by baking it.
    put("props/tile.svg", svg(square("blue")));
    EXPECT_THAT(bake({"--only", "plain"}), HasSubstr("Baked 0 of 2"));
    EXPECT_THAT(bake(), HasSubstr("Baked 1 of 2"));
    EXPECT_EQ(colourOf("tiled.png"), Qt::blue);

    // A lost output makes plain stale although its source is unchanged. The picture whose source
    // is gone drops out of the count, and its outputs must vanish from the folder.
    QFile::remove(baked("images/plain@2x.png"));
    QFile::remove(folder.filePath("art/images/tiled.svg"));
    EXPECT_THAT(bake(), HasSubstr("Baked 1 of 1"));
    EXPECT_THAT(namesIn(baked("images")), ElementsAre("plain.png", "plain@2x.png", "plain@3x.png"));
}

TEST_F(Bake, StopsAtABadPictureAndNamesItsSource)
{
    put("images/good.svg", svg(square("red")));
    // Broken markup, a missing size, a missing drawing, a placeholder without a value and, last,
    // an output name that good.svg already uses.
    const std::pair<QByteArray, const char*> cases[] = {
        {svg("<g>"), "XML"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", "a width and a height"},
        {svg(R"(<use href="props/nothing"/>)"), "props/nothing"},
        {svg("<text>{caption}</text>"), "{caption}"},
        {"<?picture good?>" + svg(""), "also made by"},
    };
    for (const auto& [text, reason] : cases) {
        put("images/bad.svg", text);
        // A failure must not count as done the second time.
        for (const std::string& said : {bake(), bake()})
            EXPECT_THAT(said, AllOf(testing::StartsWith("failed"), HasSubstr("art/images/bad.svg"),
                                    HasSubstr(reason)));
    }
}

TEST_F(Bake, CarriesARigsPartsWithTheirParentsAndClosesTheLoop)
{
    // The body moves to x 100 by frame 20 and then back, is hidden in frame 5, and both hands
    // borrow the raised motion between frames 10 and 40.
    putPet("[raised]\n*-hand | turn 90\n[idle | 60]\nbody | x 20:100l | show 5-6:-\nuse raised | 10-40");
    ASSERT_THAT(bake(), HasSubstr("Baked 1 of 1"));
    const auto record =
        decodeAnimation(bytesOf(baked("datas/charaId2_1_1.anim"))).value_or(AnimationRecord());
    const Animation& anime = record.anime;
    ASSERT_EQ(anime.ssa.size(), 60);
    EXPECT_THAT(record.image, ElementsAre("anime_2_egg.png", "chara02.png"));
    // Place 2 is the other hand, which the inventory doesn't list, so the baker has to give it a
    // name.
    EXPECT_EQ(anime.parts[anime.ssa[0][2].part].name, "NewCell_1");
    // Hiding the body leaves two of the three cells: its children are still drawn.
    EXPECT_EQ(anime.ssa[5].size(), 2);

    // Gives where the middle of a cell lands, rounded to whole points. Place 1 is the right hand
    // and place 2 the mirrored one.
    const auto centreOf = [&](int frame, int place) {
        const PartEntry entry = anime.ssa[frame][place];
        const QSize cell = anime.cellOf(entry).size();
        return cellTransform(entry, cell).map(QRectF({}, cell).center()).toPoint();
    };
    // Halfway to 100 the body is at 50, so the arm's centre is at -70 + 50 = -20, not yet turned.
    EXPECT_EQ(centreOf(10, 1), QPoint(-20, 0));
    // At frame 20 the shoulders are at -50 + 100 = 50 and 50 + 100 = 150. The quarter turn puts
    // each centre 20 above its shoulder, and the mirrored arm must rise as well rather than drop.
    EXPECT_EQ(centreOf(20, 1), QPoint(50, -20));
    EXPECT_EQ(centreOf(20, 2), QPoint(150, -20));
    // By the last frame the body is back where it began, within rounding, so the loop has no jump.
    EXPECT_EQ(centreOf(59, 2), QPoint(70, 0));

    // The square fills its cell but for the margin, at every density.
    const QPoint corner = anime.cellOf(anime.ssa[0][0]).topLeft() + QPoint(4, 4);
    // With a cell at the sheet's origin, the square starts at (4, 4). At triple density pixel (12,
    // 12) is then red, while (11, 11) is still clear.
    for (const auto& [density, name] : {std::pair(1, ""), {2, "@2x"}, {3, "@3x"}}) {
        const QImage sheet(baked(QString("images/chara02%1.png").arg(name)));
        EXPECT_EQ(sheet.pixelColor(corner * density), Qt::red);
        EXPECT_EQ(sheet.pixelColor(corner * density - QPoint(1, 1)).alpha(), 0);
    }
}

// The baker must put a separate new file under the old name. Writing into the existing file would
// change the bytes under a running app that has it mapped.
TEST_F(Bake, PutsANewFileInTheOldOnesPlaceWhichAnAppThatHasItMappedKeeps)
{
    putPet("[idle | 60]\nbody | x 20:100l");
    ASSERT_THAT(bake(), HasSubstr("Baked 1 of 1"));
    QFile file(baked("datas/charaId2_1_1.anim"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto* mapped = reinterpret_cast<const char*>(file.map(0, file.size()));
    // This constructor copies the bytes, so before can't change along with the mapping.
    const QByteArray before(mapped, file.size());

    putPet("[idle | 60]\nbody | x 20:50l");
    ASSERT_THAT(bake(), HasSubstr("Baked 1 of 1"));
    // Shows that the second bake really produced other bytes; without that the next check would
    // prove nothing.
    EXPECT_NE(bytesOf(file.fileName()), before);
    // fromRawData looks at the mapping itself without copying, so this compares what the mapping
    // holds now with the earlier copy.
    EXPECT_EQ(QByteArray::fromRawData(mapped, before.size()), before);
}

TEST_F(Bake, RefusesAMotionThatBreaksARule)
{
    const std::pair<const char*, const char*> cases[] = {
        {"[idle | 52]", ":1: needs at least 53 frames"},
        {"[idle | 60]\nbody | show arm", ":1: idle draws 1 cells of 2"},
        {"[idle | 60]\n+dot | body | @0 0, @9 9 | arm", ":1: needs 7 parts"},
        {"[idle | 60]\npart_1 | show arm", ":1: frame 0 draws part 1 on cell 0, which picture 0 lacks"},
        {"[idle | 60]\ntail | turn 5", ":2: there is no part tail"},
        {"[idle | 60]\nbody | x 20:1 10:2", ":2: 10:2 is not later"},
        {"[idle | 60]\nbody | x 61:1", ":2: 61:1 does not lie within"},
        {"[idle | 60]\n+loop | loop | 0 0 | -", ":2: the part hangs from itself"},
        {"[idle | 60]\nuse idle", ":1: uses itself"},
    };
    for (const auto& [motions, reason] : cases) {
        putPet(motions);
        EXPECT_THAT(bake(), HasSubstr(std::string("failed: torvela-bake: art/pets/2/motions.txt") + reason));
    }
    // With the heading misspelt there is no line to point at, so the message names the pet's
    // folder.
    putPet("[idel | 60]");
    EXPECT_THAT(bake(), HasSubstr("failed: torvela-bake: art/pets/2: lacks the motion idle"));
}

} // namespace
