// Damage that nobody designed, to the animation files: the catalogue refuses and logs a file that it could
// not draw, and every frame of a file that it takes in is drawn, and played at one frame a tick.

#include "datas/ssdatas.h"
#include "engine/spritePlayer.h"
#include "faults/faultFixture.h"
#include "support/bareEngine.h"

#include <QPainter>
#include <QtEndian>

#include <random>

namespace torvela {
namespace {

using namespace testing;

enum class Harm { bitFlips, randomRuns, cuts, randomFields };

std::string PrintToString(Harm harm)
{
    return std::array{"bitFlips", "randomRuns", "cuts", "randomFields"}.at(int(harm));
}

struct AnimationDamage : BareEngine, WithParamInterface<Harm> {
    struct File {
        QString name;
        QByteArray bytes;
        qsizetype framesAt = 0; ///< Where the first frame's entries begin.
        qsizetype framesEnd = 0;
    };

    void SetUp() override
    {
        for (const QFileInfo& info :
             QDir(TORVELA_ASSETS_DIR "/datas").entryInfoList({"*.anim"}, QDir::Files)) {
            File file{info.fileName(), bytesOf(info.filePath())};
            const std::optional<AnimationRecord> record = decodeAnimation(file.bytes);
            ASSERT_TRUE(record) << info.fileName().toStdString();
            const AnimationFrames& frames = record->anime.ssa;
            const QByteArrayView last = frames.entries(frames.size() - 1);
            file.framesAt = frames.entries(0).data() - file.bytes.constData();
            file.framesEnd = last.data() + last.size() - file.bytes.constData();
            files.push_back(file);
            for (const QString& picture : record->image)
                if (!sheets.contains(picture) && QFile::exists(sheetFile(picture, 1)))
                    sheets.append(picture);
        }
        ASSERT_EQ(files.size(), 62);
        for (int density = 1; density <= 3; ++density)
            sheetsOnlyAt(density);
    }

    static QString sheetFile(QString picture, int density)
    {
        if (density > 1)
            picture.insert(picture.lastIndexOf('.'), QString("@%1x").arg(density));
        return TORVELA_ASSETS_DIR "/images/" + picture;
    }

    /// A folder of pictures whose sheets can be cut only at the density's own size: the least dense picture
    /// keeps its header, which gives the size of the sheet, and loses its pixels.
    void sheetsOnlyAt(int density)
    {
        const QString folder = sheetFolders[density - 1].filePath("images/");
        QDir().mkpath(folder);
        for (const QString& picture : sheets) {
            const QByteArray whole = bytesOf(sheetFile(picture, 1));
            if (density == 1) {
                writeBytes(folder + picture, whole);
                continue;
            }
            writeBytes(folder + picture, whole.first(whole.indexOf("IDAT") + 64));
            const QString dense = sheetFile(picture, density);
            writeBytes(folder + dense.mid(dense.lastIndexOf('/') + 1), bytesOf(dense));
        }
    }

    /// Where damage of `length` bytes begins. The frames are most of a file, so the few fields before and
    /// after them, which say how it all is laid out, take two thirds of the damage.
    qsizetype placeIn(const File& file, qsizetype length)
    {
        const qsizetype size = file.bytes.size();
        const auto [from, to] = std::array<std::pair<qsizetype, qsizetype>, 3>{
            {{0, file.framesAt}, {file.framesEnd, size}, {0, size}}}[random() % 3];
        return std::min(from + qsizetype(random() % std::max<qsizetype>(1, to - from)), size - length);
    }

    QByteArray damaged(const File& file)
    {
        QByteArray bytes = file.bytes;
        switch (GetParam()) {
        case Harm::bitFlips:
            for (int flips = 1 + random() % 3; flips > 0; --flips)
                bytes[placeIn(file, 1)] ^= char(1 << random() % 8);
            break;
        case Harm::randomRuns:
            for (qsizetype length = 1 + random() % 16, at = placeIn(file, length); length > 0; --length)
                bytes[at++] = char(random());
            break;
        case Harm::cuts:
            if (random() % 2)
                bytes.truncate(placeIn(file, 0));
            else
                bytes.remove(placeIn(file, 64), 1 + random() % 64);
            break;
        case Harm::randomFields: {
            // Zero, the ends of the whole numbers, the bound of a sheet, infinities and not a number.
            const quint32 odd[] = {0,      1,           0xffff'ffff, 0x7fff'ffff, 0x8000'0000,      0x4000,
                                   0x4001, 0x7f80'0000, 0xff80'0000, 0x7fc0'0000, quint32(random())};
            qToBigEndian(odd[random() % std::size(odd)], bytes.data() + placeIn(file, 4));
            break;
        }
        }
        return bytes;
    }

    /// Plays it once from frame 0, drawing each frame as it is shown.
    void playAndDraw(const std::shared_ptr<PlayerSet>& set, const AnimationRecord& record)
    {
        auto& object = root.add<AnimationObject>(QPointF(), set);
        object.setAnimation(record.anime);
        object.play();
        int ticks = 0;
        Clock::Handle counting = clock.everyTick(root, [&] { ++ticks; });
        const qsizetype frames = record.anime.ssa.size();
        for (qsizetype shown = 0; shown < frames; ++shown) {
            // The next frame comes with the next tick, which the listener counts.
            if (shown > 0) {
                const int before = ticks;
                while (ticks == before)
                    clock.advance(1);
            }
            ASSERT_EQ(object.frame(), shown) << record.name.toStdString();
            QPainter painter(&canvas);
            painter.translate(canvas.width() / 2.0, canvas.height() / 2.0);
            painter.scale(set->scale(), set->scale());
            object.paint(&painter, nullptr, nullptr);
        }
        clock.advance(34);
        EXPECT_FALSE(object.isPlaying()) << record.name.toStdString();
        EXPECT_EQ(object.frame(), frames - 1);
        counting.cancel();
        object.remove();
    }

    std::mt19937 random{std::uint32_t(GetParam())};
    std::vector<File> files;
    QStringList sheets; ///< The pictures of the animations.
    std::array<QTemporaryDir, 3> sheetFolders;
    QTemporaryDir damagedAssets;
    QImage canvas{60, 60, QImage::Format_ARGB32_Premultiplied};
};

TEST_P(AnimationDamage, IsRefusedAndLoggedOrDrawnWhole)
{
    int refused = 0;
    int taken = 0;
    for (int round = shortOrLong(3, 42); round > 0 && !HasFailure(); --round) {
        for (const File& file : files)
            writeBytes(damagedAssets.filePath("datas/" + file.name), damaged(file));
        internal::CaptureStderr();
        const Ssdatas catalogue(damagedAssets.path());
        const std::string logged = internal::GetCapturedStderr();

        std::vector records{&catalogue.spinner(), &catalogue.clouds()};
        for (int pet = 1; pet <= Ssdatas::petKinds; ++pet)
            for (int number = 1; number <= baseMotionCount; ++number)
                records.insert(records.end(),
                               {&catalogue.motion(pet, Motion(number)), &catalogue.skill(pet, number)});
        const int broken =
            int(std::ranges::count_if(records, [](auto* record) { return record->anime.ssa.empty(); }));
        EXPECT_EQ(QString::fromStdString(logged).count(" is refused: "), broken);
        refused += broken;
        taken += int(records.size()) - broken;

        // Cut from each of the sheets' three sizes: a scale at which the stage's density needs that size.
        const int density = 1 + round % 3;
        stage.setDensity(density);
        Assets assets(sheetFolders[density - 1].path());
        const auto set = std::make_shared<PlayerSet>(assets, std::array{0.1, 0.55, 0.7}[density - 1]);
        for (const AnimationRecord* record : records)
            set->add(*record);
        for (const AnimationRecord* record : records)
            if (!record->anime.ssa.empty())
                playAndDraw(set, *record);
        for (const QString& sheet : sheets)
            EXPECT_FALSE(assets.missing().contains(Assets::image + sheet))
                << "read at density 1: " << sheet.toStdString();
    }
    RecordProperty("refused", refused);
    RecordProperty("taken", taken);
    EXPECT_GT(refused, 0);
    if (GetParam() == Harm::cuts)
        EXPECT_EQ(taken, 0) << "a file with bytes cut away is never whole";
    else
        EXPECT_GT(taken, 0);
}

INSTANTIATE_TEST_SUITE_P(Harm, AnimationDamage,
                         Values(Harm::bitFlips, Harm::randomRuns, Harm::cuts, Harm::randomFields),
                         PrintToStringParamName());

} // namespace
} // namespace torvela
