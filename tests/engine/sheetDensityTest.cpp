#include "engine/spritePlayer.h"
#include "support/bareEngine.h"
#include "support/files.h"

namespace torvela {
namespace {

class SheetDensity : public BareEngine {
protected:
    void save(const QString& name, QSize size) const
    {
        QImage sheet(size, QImage::Format_ARGB32);
        sheet.fill(Qt::red);
        sheet.save(documents.filePath(name));
    }

    /// The colour at the middle of a red 20×20 cell of the sheet, drawn at the density.
    QColor drawnAt(int density)
    {
        stage.setDensity(density);
        Assets fresh(documents.path());
        record = {"cell",
                  {.parts = {{"root", 0}, {"cell", 0}},
                   .ssa = {{{.part = 1}}},
                   .imageOptions = {{{{0, 0, 20, 20}}}}},
                  {"sheet.png"}};
        const auto set = std::make_shared<PlayerSet>(fresh, 1, density);
        set->add(record);
        auto& object = root.add<AnimationObject>(QPointF(100, 100), set);
        object.setAnimation(record.anime);
        const QColor colour = stage.snapshot().pixelColor(QPoint(100, 100) * density);
        object.remove();
        return colour;
    }

    AnimationRecord record;
};

/// Each density is cut by its own header: a damaged variant of one leaves the others drawn.
TEST_F(SheetDensity, EachDensityIsBoundByItsOwnSheet)
{
    struct Case {
        const char* damage;
        const char* variant;
        QSize size; ///< none for a file that is no picture
        int density;
    };
    const std::vector<Case> cases{
        {"the 1x variant is no picture", "sheet.png", {}, 3},
        {"the 1x variant is smaller than its cell", "sheet.png", {10, 10}, 3},
        {"the 3x variant is smaller than its cell", "sheet@3x.png", {30, 30}, 1},
    };
    for (const auto& [damage, variant, size, density] : cases) {
        SCOPED_TRACE(damage);
        save("sheet.png", {20, 20});
        save("sheet@3x.png", {60, 60});
        if (size.isEmpty())
            writeBytes(documents.filePath(variant), "<html>");
        else
            save(variant, size);
        testing::internal::CaptureStderr();
        EXPECT_EQ(drawnAt(density), Qt::red);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

} // namespace
} // namespace torvela
