/*
 * Gathers jobs that lay out the baked art on captioned sheets. Motions and effects take the same
 * path: strip() picks frames, frameImage() paints each from its cells, and contactSheet() sets the
 * tiles in rows. Still pictures are first grouped by the sheet their name belongs to, then
 * rendered and set in the same way. The drawing happens inside the jobs, which hold their own
 * copies of what they need from local variables.
 */
#include "bake/sheets/contactSheets.h"

#include "bake/pets/effects.h"

#include <QPainter>
#include <QRegularExpression>

#include <cstdio>

namespace torvela::bake {
namespace {

constexpr int sheetWidth = 1920;
constexpr int captionHeight = 18;
// In the pet's own units, with the origin a little below the middle. Frames and poses are both cut
// to this view.
constexpr QRect petView(-400, -450, 800, 800);

struct Tile {
    QString caption;
    QImage image;
};

/// The tiles in rows, each on a grey ground above its caption.
QImage contactSheet(const std::vector<Tile>& tiles)
{
    // Places are settled first, because the sheet's height is known only after the last tile. With
    // no tiles the height stays 0, and renderSvg refuses such a document.
    constexpr int gap = 4;
    std::vector<QRect> places;
    QString backdrop;
    QPoint next;
    int height = 0;
    for (const auto& [caption, image] : tiles) {
        // Allows about 6 pixels for each character, so that a long caption does not run into the
        // next tile.
        const int width = std::max<int>(image.width(), 6 * caption.size());
        // A new row starts below the lowest caption so far, so rows may differ in height. A tile
        // wider than the sheet gets a row to itself and is cut off at the edge.
        if (next.x() + width > sheetWidth)
            next = {0, height};
        places.emplace_back(next, image.size());
        // The caption is filled in last, so that a "%1" within it is not replaced in turn.
        backdrop += QString(R"(<text x="%1" y="%2" font-size="12" font-family="MotoyaLMaru">%3</text>)")
                        .arg(next.x())
                        .arg(next.y() + image.height() + 12)
                        .arg(caption.toHtmlEscaped());
        height = std::max(height, next.y() + image.height() + captionHeight);
        next.rx() += width + gap;
    }
    QImage sheet = renderSvg(svgDocument({0, 0, sheetWidth, height},
                                         R"(<rect width="100%" height="100%" fill="#fff"/>)" + backdrop));
    QPainter painter(&sheet);
    for (size_t index = 0; index < tiles.size(); ++index) {
        painter.fillRect(places[index], QColor(0xdde6ea));
        painter.drawImage(places[index], tiles[index].image);
    }
    return sheet;
}

QImage frameImage(const Animation& anime, int frame, const QImage& sheet)
{
    // Makes a frame 236 pixels wide; with the gap of 4, eight of them fill a row of 1920.
    constexpr double scale = 0.295;
    QImage image(petView.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Points are moved first and scaled after, so the view's corner at (-400, -450) lands on pixel
    // (0, 0), and the pet's origin at (118, 132.75).
    const QTransform view = QTransform::fromScale(scale, scale).translate(-petView.x(), -petView.y());
    painter.fillRect(view.mapRect(QRect(-300, -300, 600, 600)), QColor(0xf4f8f9));
    // Painted in the order listed, so that later parts cover earlier ones.
    for (const PartEntry& entry : anime.ssa[frame]) {
        const QRect cell = anime.cellOf(entry);
        // Qt applies the left factor first: the cell is placed in the pet's units, and only then
        // brought to the tile's scale.
        painter.setTransform(cellTransform(entry, cell.size()) * view);
        painter.setOpacity(entry.opacity);
        painter.drawImage(QPoint(), sheet, cell);
    }
    return image;
}

QImage strip(const Animation& anime, int frames, const QImage& sheet)
{
    constexpr int mostTiles = 32;
    std::vector<Tile> tiles;
    // The step is rounded up, to stay within mostTiles: 32 frames go one by one, 33 go in steps of
    // 2 and make 17 tiles, and 100 go in steps of 4 and make 25.
    for (int frame = 0; frame < frames; frame += (frames + mostTiles - 1) / mostTiles)
        tiles.push_back({QString::number(frame), frameImage(anime, frame, sheet)});
    return contactSheet(tiles);
}

void drawMotion(const Pet& pet, const MotionKind& kind, const QString& path)
{
    // The motion is baked against the same atlas whose image is painted from below, since its
    // cells are places in that image.
    const Atlas atlas(pet.documents);
    const BakedMotion motion = bakeMotion(pet.rig, kind, atlas, pet.inventory);
    std::printf("%s pet %d %s\n", motion.keepsItsCount ? "  " : "!!", pet.rig.kind, qPrintable(motion.tally));
    const Animation& anime = motion.record.anime;
    // When leftAt is set, the strip stops before that frame; otherwise it covers the whole
    // animation.
    writePng(path, strip(anime, kind.leftAt > 0 ? kind.leftAt : anime.ssa.size(), atlas.image()));
}

Job pictureSheetJob(const QString& name, const std::vector<Picture>& pictures, double density)
{
    QByteArray fingerprint;
    // Names count as well as drawings, because they are printed as captions.
    for (const Picture& picture : pictures)
        fingerprint += (picture.name + picture.svg).toUtf8();
    return {"art", {name + ".png"}, fingerprint, "", [=](const QStringList& paths) {
                std::vector<Tile> tiles;
                tiles.reserve(pictures.size());
                for (const Picture& picture : pictures)
                    tiles.push_back({picture.name, renderSvg(picture.svg, density)});
                writePng(paths.first(), contactSheet(tiles));
            }};
}

/// The name of the pet's sheet on which a picture belongs, or nothing.
QString petSheetOf(const QString& picture)
{
    // Takes a single digit between underscores: "anime_2_x" belongs on "pet2_pictures" and
    // "secret/prize_secret_1_x" on "pet1_secrets", while "anime_12_x" belongs to no pet.
    static const QRegularExpression pattern(
        R"(^(top_BG|secret/prize_secret|anime|charaChoice|subChoice)_(\d)_)");
    const auto match = pattern.match(picture);
    if (!match.hasMatch())
        return {};
    const QString family = match.captured(1);
    return "pet" + match.captured(2) +
           (family == "top_BG"            ? "_rooms"
            : family.startsWith("secret") ? "_secrets"
                                          : "_pictures");
}

} // namespace

Jobs motionSheetJobs(const Pets& pets)
{
    Jobs jobs;
    // A pet's sheets share its one fingerprint, so a change to it concerns all of its motions.
    for (const auto& pet : pets)
        for (const MotionKind& kind : pet->motions)
            jobs.push_back(
                {pet->rig.folder,
                 {QString("pet%1_%2.png").arg(pet->rig.kind).arg(kind.name)},
                 pet->fingerprint,
                 "",
                 [pet, kind](const QStringList& paths) { drawMotion(*pet, kind, paths.first()); }});
    return jobs;
}

Jobs effectSheetJobs(const Sources& sources, const std::vector<Picture>& pictures)
{
    Jobs jobs;
    for (const QString& source : sources.list("art/effects", "*.txt")) {
        const AnimationRecord effect = readEffect(source, sources.read(source));
        // baseName drops the folder and everything from the first dot, so "images/x.png" looks for
        // the picture "x". A missing one is reported while the jobs are gathered, before any sheet
        // is drawn.
        const auto picture =
            std::ranges::find(pictures, QFileInfo(effect.image.first()).baseName(), &Picture::name);
        if (picture == pictures.end())
            throw Error(source, "there is no picture " + effect.image.first());
        jobs.push_back({source,
                        {"effect_" + effect.name + ".png"},
                        encodeAnimation(effect) + picture->svg.toUtf8(),
                        "",
                        [anime = effect.anime, svg = picture->svg](const QStringList& paths) {
                            writePng(paths.first(), strip(anime, anime.ssa.size(), renderSvg(svg)));
                        }});
    }
    return jobs;
}

Jobs pictureSheetJobs(const Pets& pets, const std::vector<Picture>& pictures, Library& library)
{
    constexpr int picturesOnASheet = 60;
    std::map<QString, std::vector<Picture>> sheets;
    int others = 0;
    for (const Picture& picture : pictures) {
        const QString sheet = petSheetOf(picture.name);
        // The counter moves on only for pictures without a pet: the first 60 go to "pictures_1",
        // the 61st to "pictures_2".
        sheets[sheet.isEmpty() ? "pictures_" + QString::number(others++ / picturesOnASheet + 1) : sheet]
            .push_back(picture);
    }

    Jobs jobs;
    for (const auto& [name, group] : sheets)
        jobs.push_back(pictureSheetJob(name, group, name.endsWith("_rooms") ? 0.99 : 1));
    for (const auto& pet : pets) {
        std::vector<Picture> poses;
        for (const QString& pose : pet->poses) {
            // A pose is an element of the art and not a document, so it is wrapped in one that
            // refers to it.
            const QString svg = svgDocument(petView, "<use href=\"" + pose + "\"/>");
            poses.push_back({pet->rig.folder, pose, library.resolve(pet->rig.folder, svg)});
        }
        if (!poses.empty())
            jobs.push_back(pictureSheetJob(QString("pet%1_poses").arg(pet->rig.kind), poses, 0.39));
    }
    return jobs;
}

} // namespace torvela::bake
