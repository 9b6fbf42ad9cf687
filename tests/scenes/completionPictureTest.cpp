// The completion picture as a wide phone shows it, with a notch and a home bar at its sides.

#include "scenes/childAtHome.h"

namespace torvela {
namespace {

class CompletionPicture : public ChildAtHome {
protected:
    void SetUp() override
    {
        options.screen.size = {844, 390};
        options.screen.insets = {47, 0, 47, 21};
        ChildAtHome::SetUp();
    }
};

/// The longest run of a colour along a row of the image, between two columns.
int longestRun(const QImage& image, int y, int from, int to, QRgb colour)
{
    const auto near = [colour](QRgb pixel) {
        return std::abs(qRed(pixel) - qRed(colour)) + std::abs(qGreen(pixel) - qGreen(colour)) +
                   std::abs(qBlue(pixel) - qBlue(colour)) <
               12;
    };
    int longest = 0;
    for (int x = from, run = 0; x < to; ++x) {
        run = near(image.pixel(x, y)) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST_F(CompletionPicture, KeepsItsBalloonsClearOfTheSideInsets)
{
    visit(route::finish{});
    const QImage shot = device->engine().stage.snapshot();
    const double scale = shot.width() / 844.0;
    const int inset = int(47 * scale);
    // A balloon is wider than any stroke of confetti; the bunting above has a flag of the blue.
    const int balloon = int(12 * scale);
    for (const QRgb fill : {qRgb(0x8d, 0xd0, 0xf5), qRgb(0xf7, 0x8a, 0x92)})
        for (int y = int(60 * scale); y < shot.height(); ++y) {
            ASSERT_LT(longestRun(shot, y, 0, inset, fill), balloon)
                << "under the left inset at " << y / scale;
            ASSERT_LT(longestRun(shot, y, shot.width() - inset, shot.width(), fill), balloon)
                << "under the right inset at " << y / scale;
        }
}

} // namespace
} // namespace torvela
