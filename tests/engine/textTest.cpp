#include "engine/text.h"
#include "engine/shape.h"
#include "engine/widgets/textField.h"
#include "support/bareEngine.h"

namespace torvela {
namespace {

using TextOnScreen = BareEngine;

/// The runs of ink, and their lengths, along a row or a column of a picture.
std::vector<int> inkRuns(const QImage& image, QPoint from, QPoint step)
{
    std::vector<int> runs;
    bool inInk = false;
    for (QPoint at = from; image.rect().contains(at); at += step) {
        const bool ink = qGray(image.pixel(at)) < 128;
        if (ink && !inInk)
            runs.push_back(0);
        if (ink)
            ++runs.back();
        inInk = ink;
    }
    return runs;
}

/// How thick the slash through a lone zero is, against the zero's own side, across its middle.
double slashAgainstStroke(const QImage& shot)
{
    QRect ink;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    const std::vector<int> across = inkRuns(shot, {0, ink.center().y()}, {1, 0});
    const std::vector<int> down = inkRuns(shot, {ink.center().x(), 0}, {0, 1});
    if (across.size() != 3 || down.size() != 3)
        return 0;
    // A slant line as wide as `across` and as high as `down` where they cross it is this thick.
    const double slash = across[1] * down[1] / std::hypot(across[1], down[1]);
    return slash / across[0];
}

TEST_F(TextOnScreen, AZeroOfACodeIsSlashedAsHeavilyAsTheTypesStrokes)
{
    root.add<Shape>(stage.screen(), Plate{});
    const auto shot = [this](Node& node) {
        const double density = stage.density();
        const QImage image = stage.snapshot().copy(QTransform::fromScale(density, density)
                                                       .mapRect(node.mapRectToScene(node.box().rect()))
                                                       .toAlignedRect());
        node.remove();
        return image;
    };
    const Box box{20, 20, 120, 120};
    for (const bool bold : {false, true}) {
        auto& text = root.add<Text>(box, "0", TextStyle{.size = 100, .bold = bold, .slashedZeros = true});
        EXPECT_GT(slashAgainstStroke(shot(text)), 0.9) << "bold " << bold;
    }
    auto& field = root.add<TextField>(Box{20, 20, 600, 120}, "0");
    field.slashZeros();
    EXPECT_GT(slashAgainstStroke(shot(field)), 0.9);

    // Unmarked, the zero is an empty oval, as the letter O is.
    EXPECT_EQ(slashAgainstStroke(shot(root.add<Text>(box, "0", TextStyle{100}))), 0);
}

TEST_F(TextOnScreen, WrapsAtItsOwnLineBreaksAndWhereTheBreakerChooses)
{
    auto& text = root.add<Text>(Box{0, 0, 200, 200}, "町の　お店を\n見つけよう　いえの　しごとを",
                                TextStyle{.size = 20, .wrap = true});
    const std::vector<TextLine> lines = text.lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].text, "町の　お店を");
    EXPECT_EQ(lines[1].text, "見つけよう");
    EXPECT_EQ(lines[2].text, "いえの　しごとを");
    EXPECT_NEAR(lines[2].width, 8 * 20, 1);
}

TEST_F(TextOnScreen, BreaksAParagraphAtThePhrasesThatItsTextMarks)
{
    // The places count from the text's start, past its first paragraph.
    auto& text = root.add<Text>(Box{0, 0, 150, 200}, "ねこ\n人物のせいかくをとらえよう",
                                TextStyle{.size = 20, .wrap = true});
    text.setPhrasing(std::vector<PhrasePlace>{{6}, {11}});
    std::vector<QString> lines;
    for (const TextLine& line : text.lines())
        lines.push_back(line.text);
    EXPECT_THAT(lines, testing::ElementsAre("ねこ", "人物の", "せいかくを", "とらえよう"));
}

TEST_F(TextOnScreen, SetsLabelsAtOneSizeAtWhichEachPhraseHasALine)
{
    // Each phrase of the first is as wide as the second, whichever space parts them.
    for (const QString spaced : {"たまのり　ダッシュ", "たまのり ダッシュ"}) {
        auto& spacedLabel = root.add<Text>(Box{0, 0, 80, 60}, spaced, TextStyle{.size = 40, .wrap = true});
        auto& word = root.add<Text>(Box{0, 0, 80, 60}, "ダッシュ", TextStyle{.size = 40, .wrap = true});
        auto& longWord =
            root.add<Text>(Box{0, 0, 160, 60}, "たまのりダッシュ", TextStyle{.size = 40, .wrap = true});
        setOneSize({&spacedLabel, &word, &longWord});
        EXPECT_NEAR(spacedLabel.shownSize(), word.shownSize(), 0.01) << qPrintable(spaced);
        EXPECT_EQ(spacedLabel.lines().size(), 2U) << qPrintable(spaced);
        EXPECT_NEAR(longWord.shownSize(), word.shownSize(), 0.01) << qPrintable(spaced);
    }
}

} // namespace
} // namespace torvela
