#include "engine/spritePlayer.h"
#include "support/bareEngine.h"

#include <QBuffer>
#include <QDir>
#include <QRandomGenerator>

namespace torvela {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A sheet with a cell that is red on the left and blue on the right, and a green one.
class SpritePlayer : public BareEngine {
protected:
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

    std::vector<int> framesOver(const AnimationObject& object, int ticks)
    {
        std::vector<int> frames;
        Clock::Handle watch = clock.everyTick(root, [&] { frames.push_back(object.frame()); });
        while (std::ssize(frames) < ticks)
            clock.advance(1);
        watch.cancel();
        return frames;
    }

    Assets assets{documents.path()};
    AnimationRecord record;
};

TEST_F(SpritePlayer, StopsOnTheLastFrameOfItsLastPass)
{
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
    QImage dense(120, 40, QImage::Format_RGB32);
    dense.fill(Qt::white);
    dense.setPixelColor(119, 39, Qt::red);
    QFile file(documents.filePath("sheet@2x.png"));
    dense.save(file.fileName());
    stage.setDensity(2);
    EXPECT_EQ(stage.snapshot().pixelColor(218, 219), Qt::white);
    EXPECT_EQ(stage.snapshot().pixelColor(219, 219), Qt::red);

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
        {"a cell too large to be made", whole, {0, 64, 1 << 26, 192}},
        {"a cell that reaches past the sheet", whole, {0, 200, 64, 64}},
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
        const auto set = std::make_shared<PlayerSet>(fresh, 1);
        set->add(record);
        auto& object = root.add<AnimationObject>(QPointF(120, 120), set);
        object.setAnimation(record.anime);

        testing::internal::CaptureStderr();
        const QImage screen = stage.snapshot();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("unreadable asset damaged.png"))
            << damage;
        EXPECT_EQ(screen.pixelColor(80, 120), Qt::black) << damage;
        EXPECT_EQ(screen.pixelColor(160, 120), Qt::black) << damage;
        EXPECT_THAT(fresh.missing(), ElementsAre("damaged.png"));
        object.remove();
    }
}

} // namespace
} // namespace torvela
