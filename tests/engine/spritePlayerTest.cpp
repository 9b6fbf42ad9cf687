/*
 * Draws small made-up sprite sheets through the engine and checks the result pixel by pixel, along
 * with frame stepping, memory use and what is logged when a sheet or its cell list is refused. A
 * test writes a sheet to the documents folder, describes an animation in a record and adds that to
 * a PlayerSet, which either feeds an AnimationObject on the stage or is asked for its cells
 * directly. Unreadable files gather in the Assets, so tests that damage several in turn make a
 * fresh one each time.
 */
#include "engine/spritePlayer.h"
#include "support/allocations.h"
#include "support/bareEngine.h"

#include <QBuffer>
#include <QDir>
#include <QRandomGenerator>

#include <cstdio>
#include <deque>
#include <png.h>

namespace torvela {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A sheet with a cell that is red on the left and blue on the right, and a green one.
class SpritePlayer : public BareEngine {
protected:
    // Puts the object at (100, 100). Both parts take their cells from the second picture; the
    // first has no cells, and no file is written for it, so it must not turn up as missing.
    AnimationObject& objectWith(const std::vector<AnimationFrame>& frames)
    {
        QImage sheet(60, 20, QImage::Format_ARGB32);
        for (int x = 0; x < sheet.width(); ++x)
            for (int y = 0; y < sheet.height(); ++y)
                sheet.setPixelColor(x, y, x < 20 ? Qt::red : x < 40 ? Qt::blue : Qt::green);
        sheet.save(documents.filePath("sheet.png"));
        stage.setDensity(1);

        record = {"test",
                  {.parts = {{"root", 0}, {"bar", 1}, {"dot", 1}},
                   .ssa = frames,
                   .imageOptions = {{}, {{{0, 0, 40, 20}, {40, 0, 20, 20}}}}},
                  {"never-opened.png", "sheet.png"}};
        const auto set = std::make_shared<PlayerSet>(assets, 1);
        set->add(record);
        auto& object = root.add<AnimationObject>(QPointF(100, 100), set);
        object.setAnimation(record.anime);
        return object;
    }

    // Moves the clock a millisecond at a time until enough ticks have been seen, which gives one
    // frame number per tick. The object has stepped before the watcher looks, so a run from frame
    // 0 begins with 1.
    std::vector<int> framesOver(const AnimationObject& object, int ticks)
    {
        std::vector<int> frames;
        Clock::Handle watch = clock.everyTick(root, [&] { frames.push_back(object.frame()); });
        while (std::ssize(frames) < ticks)
            clock.advance(1);
        // The watcher writes to a local vector but belongs to root, which outlives this call.
        watch.cancel();
        return frames;
    }

    Assets assets{documents.path()};
    AnimationRecord record;
};

TEST_F(SpritePlayer, StopsOnTheLastFrameOfItsLastPass)
{
    // Pairs a loop count with the frames seen over seven ticks. A count of 0 repeats without end,
    // 1 and 0.5 both stop after one pass, and 2 gives 1, 2, then 0, 1, 2, and stays there.
    const std::vector<std::pair<double, std::vector<int>>> cases{{0, {1, 2, 0, 1, 2, 0, 1}},
                                                                 {1, {1, 2, 2, 2, 2, 2, 2}},
                                                                 {0.5, {1, 2, 2, 2, 2, 2, 2}},
                                                                 {2, {1, 2, 0, 1, 2, 2, 2}}};
    for (const auto& [loop, frames] : cases) {
        AnimationObject& object = objectWith({{}, {}, {}});
        object.setLoop(loop);
        object.play();
        EXPECT_EQ(framesOver(object, 7), frames) << loop;
        EXPECT_EQ(object.isPlaying(), loop == 0);
        object.remove();
    }
}

TEST_F(SpritePlayer, AFinishedObjectRunsAgainOnlyWhenItsAnimationIsSet)
{
    AnimationObject& object = objectWith({{}, {}, {}});
    object.play();
    clock.advance(1000);
    // The run is over by now. Going back to frame 0 and calling play() makes isPlaying() true, yet
    // the frame stays until setAnimation() starts a new run, which needs no further play().
    object.setFrame(0);
    object.play();
    EXPECT_THAT(framesOver(object, 2), ElementsAre(0, 0));
    EXPECT_TRUE(object.isPlaying());
    object.setAnimation(record.anime);
    EXPECT_THAT(framesOver(object, 1), ElementsAre(1));
    object.pause();
    EXPECT_THAT(framesOver(object, 2), ElementsAre(1, 1));
}

TEST_F(SpritePlayer, DrawsEachEntryAboutItsPivotInTheOrderOfTheFrame)
{
    struct Case {
        AnimationFrame frame;
        QPoint fromOrigin;
        QColor expected;
    };
    // The 40×20 cell is centred on the origin by default: red from -20 to 0, blue from 0 to 20. A
    // pivotX of 20 moves the pivot to its right edge, so it spans -40 to 0; flipped, the half next
    // to the origin is red, while a scaleX of -1 throws the blue half over to 0 to 20. A rotation
    // of 450 acts as 90 and turns the blue half downwards. Later entries cover earlier ones, and
    // black is the empty stage.
    const std::vector<Case> cases{
        {{{.part = 1}}, {-10, 0}, Qt::red},
        {{{.part = 1, .flip = 1, .pivotX = 20}}, {-10, 0}, Qt::red},    // mirrored about its centre
        {{{.part = 1, .pivotX = 20, .scaleX = -1}}, {10, 0}, Qt::blue}, // mirrored about its pivot
        {{{.part = 1, .rotation = 450}}, {0, 15}, Qt::blue},
        {{{.part = 2, .cell = 1}, {.part = 1}}, {5, 0}, Qt::blue},
        {{{.part = 1}, {.part = 2, .cell = 1}}, {5, 0}, Qt::green},
        {{{.part = 1, .opacity = 0}}, {5, 0}, Qt::black},
        {{}, {5, 0}, Qt::black},
    };
    std::vector<AnimationFrame> frames;
    std::ranges::transform(cases, std::back_inserter(frames), &Case::frame);
    AnimationObject& object = objectWith(frames);
    for (int frame = 0; const Case& each : cases) {
        object.setFrame(frame++);
        clock.advance(34);
        EXPECT_EQ(stage.snapshot().pixelColor(QPoint(100, 100) + each.fromOrigin), each.expected) << frame;
    }
    EXPECT_THAT(assets.missing(), IsEmpty());
}

TEST_F(SpritePlayer, CutsFromTheDenserSheetUnlessThatIsBroken)
{
    objectWith({{{.part = 2, .cell = 1}}});
    // In this sheet the green cell's place becomes (80, 0, 40, 40), so the one red pixel is the
    // cell's bottom right corner. With the object at (200, 200) on the screen, the cell covers 180
    // to 219, and the red must land on 219 without blending into 218.
    QImage dense(120, 40, QImage::Format_RGB32);
    dense.fill(Qt::white);
    dense.setPixelColor(119, 39, Qt::red);
    QFile file(documents.filePath("sheet@2x.png"));
    dense.save(file.fileName());
    stage.setDensity(2);
    EXPECT_EQ(stage.snapshot().pixelColor(218, 219), Qt::white);
    EXPECT_EQ(stage.snapshot().pixelColor(219, 219), Qt::red);

    // Without its last 30 bytes the file can't be read whole. A density of 1.5 still asks for the
    // 2x sheet, notes it as missing and falls back to the green of the 1x one.
    file.resize(file.size() - 30);
    stage.setDensity(1.5);
    EXPECT_EQ(stage.snapshot().pixelColor(150, 150), Qt::green);
    EXPECT_THAT(assets.missing(), ElementsAre("sheet@2x.png"));
}

TEST_F(SpritePlayer, DrawsNothingOfADamagedSheetAndSaysSo)
{
    // A red cell that packs small, above noise that doesn't: a damage in the noise is found after the red
    // cell has been read whole.
    QImage picture(64, 256, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QRandomGenerator noise(7);
    // The mask makes each noise pixel opaque, with its channels at 128 or more, so noise that was
    // drawn can't pass for the black stage.
    for (int y = 64; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, noise.generate() | 0xff808080);
    QByteArray whole;
    QBuffer buffer(&whole);
    picture.save(&buffer, "png");
    const qsizetype middle = whole.size() * 3 / 5;

    const QRect noiseCell(0, 64, 64, 192);
    const std::vector<std::tuple<const char*, QByteArray, QRect>> damages{
        {"cut short", whole.first(middle), noiseCell},
        {"garbled", QByteArray(whole).replace(middle, 64, QByteArray(64, '\xff')), noiseCell},
        {"not a picture", "<html>", noiseCell},
    };
    stage.setDensity(1);
    for (const auto& [damage, bytes, noiseAt] : damages) {
        QFile file(documents.filePath("damaged.png"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        Assets fresh(documents.path());
        record = {"damaged",
                  {.parts = {{"root", 0}, {"red", 0}, {"noise", 0}},
                   .ssa = {{{.part = 1, .x = -40}, {.part = 2, .cell = 1, .x = 40}}},
                   .imageOptions = {{{{0, 0, 64, 64}, noiseAt}}}},
                  {"damaged.png"}};
        testing::internal::CaptureStderr();
        const auto set = std::make_shared<PlayerSet>(fresh, 1);
        set->add(record);
        auto& object = root.add<AnimationObject>(QPointF(120, 120), set);
        object.setAnimation(record.anime);
        const QImage screen = stage.snapshot();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("unreadable asset damaged.png"))
            << damage;
        // From x 120, the entries at -40 and 40 have their middles at 80 and 160. The red cell
        // must stay undrawn too, even where its own rows lie before the damage.
        EXPECT_EQ(screen.pixelColor(80, 120), Qt::black) << damage;
        EXPECT_EQ(screen.pixelColor(160, 120), Qt::black) << damage;
        EXPECT_THAT(fresh.missing(), ElementsAre("damaged.png"));
        object.remove();
    }
}

TEST_F(SpritePlayer, KeepsNoMoreForADamagedCellListThanForItsSheetAndSaysWhy)
{
    if (!Allocations::areCounted)
        GTEST_SKIP() << "allocations are counted only under the address sanitizer";
    for (const int side : {64, 256})
        for (const int density : {1, 2, 3}) {
            QImage sheet(QSize(side, side) * density, QImage::Format_ARGB32);
            sheet.fill(Qt::red);
            sheet.save(documents.filePath(
                QString("sheet%1%2.png").arg(side).arg(density > 1 ? QString("@%1x").arg(density) : "")));
        }
    std::vector<QRect> nearlyWhole; // each place and size once
    nearlyWhole.reserve(2000);
    // Eight x places, eight y places, eight widths and four heights allow 2048 different cells,
    // all within the sheet. Index 0 is the whole 64×64 and index 1 is 63×64, so the second cell
    // already takes the sum past the sheet's 4096 pixels.
    for (int index = 0; index < 2000; ++index) {
        const int x = index % 8, y = index / 8 % 8;
        nearlyWhole.emplace_back(x, y, 64 - x - index / 64 % 8, 64 - y - index / 512);
    }
    // These sum to 65,535 pixels, just under the 65,536 of their 256×256 sheet, so it is their
    // number that gets them refused, not their area.
    std::vector<QRect> pixels;
    pixels.reserve(65'535);
    for (int index = 0; index < 65'535; ++index)
        pixels.emplace_back(index % 256, index / 256, 1, 1);

    struct Case {
        const char* damage;
        int side;
        std::vector<QRect> cells;
        const char* logged;
    };
    const std::vector<Case> cases{
        {"2,000 cells of nearly the sheet", 64, nearlyWhole,
         "has cells that hold more than the sheet's 64×64 pixels, by its cell 1 of 2000"},
        {"65,535 cells of a pixel", 256, pixels,
         "has more than 4096 different cells among the 65535 that it lists"},
        {"a cell past the sheet",
         64,
         {{0, 0, 8, 8}, {60, 0, 8, 8}},
         "has cell 1, which reaches past the sheet's 64×64"},
    };
    // Cuts and draws the cells at a density, and gives the most memory that this held at once.
    const auto peakOf = [this](Assets& fresh, const QString& sheet, const std::vector<QRect>& cells,
                               int density) {
        record = {"damaged",
                  {.parts = {{"root", 0}, {"cell", 0}}, .ssa = {{{.part = 1}}}, .imageOptions = {{cells}}},
                  {sheet}};
        stage.setDensity(density);
        return Allocations::peakOf([&] {
            const auto set = std::make_shared<PlayerSet>(fresh, 1);
            set->add(record);
            auto& object = root.add<AnimationObject>(QPointF(100, 100), set);
            object.setAnimation(record.anime);
            stage.snapshot();
            object.remove();
        });
    };
    for (const auto& [damage, side, cells, logged] : cases)
        for (const int density : {1, 3}) {
            const QString sheet = QString("sheet%1.png").arg(side);
            Assets fresh(documents.path());
            // One cell of the whole sheet sets the measure, at the same density. The damaged list
            // must stay less than 2 MiB (2 << 20 bytes) above it.
            const long long undamaged = peakOf(fresh, sheet, {{0, 0, side, side}}, density);
            testing::internal::CaptureStderr();
            const long long damaged = peakOf(fresh, sheet, cells, density);
            EXPECT_THAT(
                testing::internal::GetCapturedStderr(),
                HasSubstr(("the animation damaged is not drawn: picture 0 (" + sheet + ") ").toStdString() +
                          logged))
                << damage;
            EXPECT_LT(damaged, undamaged + (2 << 20)) << damage << " at density " << density;
            EXPECT_THAT(fresh.missing(), IsEmpty());
        }
}

/// Animations of one cell list each, on one sheet whose header alone is written.
class SharedSheet : public SpritePlayer {
protected:
    // Writes a header of the given size and an empty IDAT chunk, without pixels, so even a sheet
    // announced as 65,536×65,537 takes only a few bytes on disk.
    void writeSheet(const QString& name, quint32 width, quint32 height)
    {
        FILE* file = std::fopen(QFile::encodeName(documents.filePath(name)).constData(), "wb");
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, file);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"), nullptr, 0);
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
    }

    const AnimationRecord& recordOf(const QString& name, std::vector<QRect> cells)
    {
        return records.emplace_back(AnimationRecord{name,
                                                    {.parts = {{"root", 0}, {"cell", 0}},
                                                     .ssa = {{{.part = 1}}},
                                                     .imageOptions = {{std::move(cells)}}},
                                                    {"shared.png"}});
    }

    /// Those of the records that draw, by name.
    QStringList drawn(PlayerSet& set)
    {
        QStringList names;
        for (const AnimationRecord& record : records)
            if (!set.cell(record.anime, {.part = 1}, 1).isNull() || cutFails)
                names << record.name;
        return names;
    }

    // A deque, because adding at its end leaves the references that recordOf() has handed out
    // valid, as a vector would not.
    std::deque<AnimationRecord> records;
    bool cutFails = false;
};

TEST_F(SharedSheet, RefusesOnlyTheAnimationThatKeepsMoreThanItsSheetWhereverItComes)
{
    QImage(100, 100, QImage::Format_Grayscale8).save(documents.filePath("shared.png"));
    std::vector<QRect> pixels;
    for (int index = 0; index < 4097; ++index)
        pixels.emplace_back(index % 100, index / 100, 1, 1);
    std::vector<QRect> twiceOver; // 1.99 of the sheet
    // Gives heights of 100 and 99, so 10,000 and 9,900 pixels. The first just fits, and the
    // message names cell 1.
    for (int height = 100; height > 0 && twiceOver.size() < 2; height -= 1)
        twiceOver.emplace_back(0, 100 - height, 100, height);
    twiceOver.back().setHeight(99);
    const std::pair<std::vector<QRect>, std::string> damages[] = {
        {pixels, "has more than 4096 different cells among the 4097 that it lists"},
        {twiceOver, "has cells that hold more than the sheet's 100×100 pixels, by its cell 1 of 2"},
    };
    // The third cell repeats the first, and the two different ones hold 4000 pixels, 0.4 of the
    // sheet. Six such animations would come to 2.4 if counted apart, over the set's limit of 2;
    // all six draw, because equal cells count once.
    const std::vector<QRect> sound{{0, 0, 40, 40}, {40, 0, 60, 40}, {0, 0, 40, 40}};
    for (const auto& [cells, why] : damages)
        for (const bool damagedFirst : {true, false}) {
            records.clear();
            const auto set = std::make_shared<PlayerSet>(assets, 1);
            testing::internal::CaptureStderr();
            if (!damagedFirst)
                set->add(recordOf("idle", sound));
            set->add(recordOf("damaged", cells));
            for (const char* name : {"eat", "study", "right", "wrong", "skill"})
                set->add(recordOf(name, sound));
            const std::string logged = testing::internal::GetCapturedStderr();
            EXPECT_EQ(logged,
                      "torvela: the animation damaged is not drawn: picture 0 (shared.png) " + why + "\n");
            EXPECT_FALSE(drawn(*set).contains("damaged"));
            EXPECT_EQ(drawn(*set).size(), damagedFirst ? 5 : 6) << why;
        }
}

TEST_F(SharedSheet, RefusesTheAnimationThatKeepsTheMostWhenAScreensTogetherKeepTooMuch)
{
    QImage(100, 100, QImage::Format_Grayscale8).save(documents.filePath("shared.png"));
    const auto set = std::make_shared<PlayerSet>(assets, 1);
    testing::internal::CaptureStderr();
    // These three keep 0.5, 0.9 and 0.5 of the sheet; 1.9 together is still within the limit.
    set->add(recordOf("half", {{0, 0, 100, 50}}));
    set->add(recordOf("most", {{0, 0, 100, 90}}));
    set->add(recordOf("other half", {{0, 50, 100, 50}}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    // The set gives up its largest animation, at 0.9, and not the one that was added last.
    set->add(recordOf("last", {{0, 1, 100, 50}})); // 2.4 of the sheet with the others
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "torvela: the animation most is not drawn: picture 0 (shared.png) keeps the most of it of this "
              "screen's animations, 0.90 of its pixels and 1 of the 4096 cells that one may keep, and they "
              "together would keep more than 2 times that\n");
    // Without the refused one's cells, the sheet has room for these.
    testing::internal::CaptureStderr();
    // Four halves make 2.0, which is the limit but not more than it. Cells that overlap without
    // being equal count in full.
    set->add(recordOf("after", {{0, 2, 100, 50}}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(drawn(*set), ElementsAre("half", "other half", "last", "after"));
}

TEST_F(SharedSheet, RefusesASheetWithMorePixelsThanAnyOfItsAnimationsNeed)
{
    // The first is exactly the 6,291,456 pixels allowed, and one more row is refused. The last
    // comes to 4,295,032,832, which would wrap to 65,536 in 32 bits and seem small, so the product
    // has to be wider.
    const std::tuple<quint32, quint32, bool> sheets[] = {
        {3072, 2048, true}, {3072, 2049, false}, {16'384, 16'384, false}, {65'536, 65'537, false}};
    for (const auto& [width, height, taken] : sheets) {
        writeSheet("shared.png", width, height);
        Assets fresh(documents.path());
        PlayerSet set(fresh, 1);
        testing::internal::CaptureStderr();
        set.add(recordOf("wide", {{0, 0, 30, 20}, {1, 1, 30, 20}}));
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_EQ(logged,
                  taken ? ""
                        : QString("torvela: the animation wide is not drawn: picture 0 (shared.png) is a "
                                  "sheet of %1×%2 pixels, more than 6291456\n")
                              .arg(width)
                              .arg(height)
                              .toStdString());
        EXPECT_THAT(fresh.missing(), IsEmpty());
    }
}

using SpritePlayerDeathTest = SpritePlayer;

TEST_F(SpritePlayerDeathTest, CountsASheetWithACellThatCantBeMadeAsUnreadable)
{
    if (!Allocations::areCounted)
        GTEST_SKIP() << "allocations are made to fail only under the address sanitizer";
    // Under a limit of 16 MB for one allocation, a cell of 17.6 MB can't be read, and one of 9 MB can't be
    // scaled to 20 MB. The sheet itself is made under the limit too, which holds in the process that cuts.
    QImage sheet(2100, 2100, QImage::Format_Grayscale8);
    sheet.fill(128);
    sheet.save(documents.filePath("large.png"));
    // Runs in the child process and reports through its exit code: 1 if any cell was made, 2 if
    // the sheet isn't listed as missing, 0 if neither went wrong.
    const auto cutWhole = [this] {
        Assets fresh(documents.path());
        // The 8×8 cell would fit easily, but a neighbour that can't be made has to leave it null
        // as well.
        const std::pair<std::vector<QRect>, double> cuts[] = {{{{0, 0, 2100, 2100}}, 1},
                                                              {{{0, 0, 8, 8}, {0, 0, 1500, 1500}}, 1.5}};
        for (const auto& [cells, scale] : cuts)
            for (const QPixmap& cell : fresh.cut("large.png", cells, scale))
                if (!cell.isNull())
                    std::exit(1);
        std::exit(fresh.missing().contains("large.png") ? 0 : 2);
    };
    // The sanitizer reads these options when a process starts, and the threadsafe style runs the
    // test program anew, so the limit holds in the child alone. A failed allocation has to return
    // null there instead of ending the process, and leaks are ignored because exit() leaves local
    // objects undestroyed.
    const QByteArray options = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS",
            options + ":allocator_may_return_null=1:max_allocation_size_mb=16:detect_leaks=0");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(cutWhole(), testing::ExitedWithCode(0), "unreadable asset large.png");
    qputenv("ASAN_OPTIONS", options);
}

} // namespace
} // namespace torvela
