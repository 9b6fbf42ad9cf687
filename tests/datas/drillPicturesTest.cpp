#include <QDirIterator>
#include <QImage>

#include <gmock/gmock.h>

namespace {

constexpr int density = 2;

/// A thin rule between two choices, as pixel columns and rows of a picture.
struct Rule {
    int left;
    int right;
    int top;
    int bottom;
};

/// The rules' grey, #b4bac4, or its edge blended with the white page: every other ink has another hue.
bool isRuleGrey(QRgb pixel)
{
    const double fade = 255 - qRed(pixel);
    if (fade < 25 || fade > 80)
        return false;
    const double blue = (qBlue(pixel) - qRed(pixel)) / fade;
    const double green = (qGreen(pixel) - qRed(pixel)) / fade;
    return blue > 0.12 && blue < 0.32 && green > -0.02 && green < 0.16;
}

bool isPage(QRgb pixel)
{
    return qRed(pixel) >= 240 && qGreen(pixel) >= 240 && qBlue(pixel) >= 240;
}

/// Where a rule may stand: between equal columns of choices across the page, which runs from 10 to 590
/// with 6 between columns.
bool isBetweenColumns(int x)
{
    for (int columns = 2; columns <= 5; ++columns)
        for (int k = 1; k < columns; ++k)
            if (std::abs(x - density * (10 + k * 586.0 / columns - 3)) <= density)
                return true;
    return false;
}

/// The upright grey lines between columns that end in the page, as the rules do.
std::vector<Rule> rulesOf(const QImage& image)
{
    std::vector<Rule> rules;
    const auto at = [&image](int x, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    };
    for (int x = 0; x < image.width(); ++x) {
        if (!isBetweenColumns(x))
            continue;
        for (int y = 0; y < image.height();) {
            int end = y;
            while (end < image.height() && isRuleGrey(at(x, end)))
                ++end;
            if (end - y >= 20 * density && y >= 2 && end + 2 < image.height() && isPage(at(x, y - 2)) &&
                isPage(at(x, end + 1))) {
                if (!rules.empty() && rules.back().right == x - 1 && rules.back().top < end &&
                    y <= rules.back().bottom)
                    rules.back().right = x;
                else
                    rules.push_back({x, x, y, end - 1});
            }
            y = std::max(end, y + 1);
        }
    }
    // A choice stands in the middle of its card, so a rule's ends have the page on both sides.
    std::erase_if(rules, [&](const Rule& rule) {
        for (const int y : {rule.top, rule.bottom})
            if (!isPage(at(rule.left - 2, y)) || !isPage(at(rule.right + 2, y)))
                return true;
        return false;
    });
    return rules;
}

/// How far the page stays clear to one side of a rule, up to `enough`. The column beside the rule is its own
/// blur.
int roomBeside(const QImage& image, const Rule& rule, int side, int enough)
{
    const int from = side < 0 ? rule.left - 2 : rule.right + 2;
    for (int room = 0; room < enough; ++room) {
        const int x = from + side * room;
        if (x < 0 || x >= image.width())
            return enough;
        for (int y = rule.top; y <= rule.bottom; ++y)
            if (!isPage(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]))
                return room;
    }
    return enough;
}

TEST(DrillPictures, KeepRoomOnBothSidesOfEachRuleBetweenChoices)
{
    constexpr int room = 14 * density;
    int rules = 0;
    for (QDirIterator files(TORVELA_ASSETS_DIR "/images/drill", {"*@2x.png"}, QDir::Files,
                            QDirIterator::Subdirectories);
         files.hasNext();) {
        const QImage image = QImage(files.next()).convertToFormat(QImage::Format_RGB32);
        for (const Rule& rule : rulesOf(image)) {
            ++rules;
            for (const int side : {-1, 1})
                EXPECT_GE(roomBeside(image, rule, side, room), room)
                    << files.fileName().toStdString() << ": the rule at " << rule.left / density << " has "
                    << (side < 0 ? "the choice before it" : "the next choice") << " too close";
        }
    }
    EXPECT_GT(rules, 1000) << "the rules between choices are no longer found";
}

} // namespace
