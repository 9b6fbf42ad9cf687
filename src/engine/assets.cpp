/*
 * Finds and decodes pictures at the density that suits the size they are drawn at, so one path can
 * stand for up to three files. `size`, `read` and `cut` each give `tryVariants` a callback that
 * says whether a variant was usable; a refusal moves on to the next lower density. `scaled` builds
 * on `read` and keeps its results in `m_scaled`. Failed paths collect in `m_missing`, which also
 * keeps them from being logged twice.
 */
#include "engine/assets.h"

#include "base/log.h"
#include "engine/sheet.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace torvela {

bool Assets::require(const QString& path)
{
    const bool found = QFile::exists(file(path));
    if (!found)
        reportMissing(path);
    return found;
}

QSize Assets::size(const QString& path, double scale)
{
    QSize own;
    tryVariants(path, scale, [&own](const QString& variant, int density) {
        const QSize header = QImageReader(variant, "png").size();
        own = header.isEmpty() ? QSize() : QSize(header.width() / density, header.height() / density);
        return !own.isEmpty();
    });
    return own;
}

QImage Assets::read(const QString& path, double scale)
{
    QImage picture;
    tryVariants(path, scale, [&picture](const QString& variant, int density) {
        picture.load(variant, "png");
        picture.setDevicePixelRatio(density);
        return !picture.isNull();
    });
    return picture;
}

std::vector<QPixmap> Assets::cut(const QString& path, const std::vector<QRect>& cells, double scale)
{
    std::vector<QPixmap> pixmaps(cells.size());
    tryVariants(path, scale, [&](const QString& variant, int density) {
        // Cells are given in the plain picture's pixels: at density 2, a cell at (10, 20) of 30 x
        // 40 is cut at (20, 40) as 60 x 80. Each attempt starts from a fresh copy, or the factors
        // would pile up.
        std::vector<QRect> dense = cells;
        for (QRect& cell : dense)
            cell = {cell.topLeft() * density, cell.size() * density};
        bool made = true; // a cell whose picture can't be made damages the sheet as a broken file does
        const auto scaleCell = [&](size_t index, const QImage& cell) {
            const QSize size = (cells[index].size() * scale).expandedTo({1, 1});
            pixmaps[index] =
                QPixmap::fromImage(cell.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            made = made && !pixmaps[index].isNull();
        };
        // `made` must be read after `cutSheet` has run, because `scaleCell` is what lowers it.
        const bool whole = cutSheet(variant, dense, scaleCell) && made;
        // Half a figure is worse than none.
        if (!whole)
            std::ranges::fill(pixmaps, QPixmap());
        return whole;
    });
    return pixmaps;
}

QPixmap Assets::scaled(const QString& path, QSize pixels, Fit fit)
{
    const QString key = QString("%1x%2 %3 ").arg(pixels.width()).arg(pixels.height()).arg(int(fit)) + path;
    if (const QPixmap* kept = m_scaled.object(key))
        return *kept;

    const QSize own = QImageReader(file(path), "png").size();
    if (own.isEmpty() || pixels.isEmpty())
        return {};
    const QSize size =
        own.scaled(pixels, fit == Fit::cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    // The scale is measured against the plain file: 100 x 50 covering 200 x 200 becomes 400 x 200,
    // so `read` is asked for scale 4 and starts at density 3.
    QImage picture = read(path, double(size.width()) / own.width());
    if (picture.isNull())
        return {};
    // `read` left the variant's density here; from now on sizes are plain pixels.
    picture.setDevicePixelRatio(1);
    picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (fit == Fit::cover && size != pixels) {
        const QSize margin = (size - pixels) / 2;
        picture = picture.copy({{margin.width(), margin.height()}, pixels});
    }
    QPixmap result = QPixmap::fromImage(std::move(picture));
    // The cost is in kilobytes at four bytes a pixel. The cache owns its copy and may delete it at
    // once if it is too large, so `result` is returned instead.
    m_scaled.insert(key, new QPixmap(result), 1 + result.width() * result.height() * 4 / 1024);
    return result;
}

void Assets::tryVariants(const QString& path, double scale,
                         const std::function<bool(const QString& file, int density)>& read)
{
    constexpr double unnoticedGrowth = 0.02;
    // Scale 1.01 still takes the plain file, 1.5 takes density 2, and 5 is held to 3.
    for (int density = std::clamp(int(std::ceil(scale - unnoticedGrowth)), 1, 3); density >= 1; --density) {
        QString variant = path;
        if (density > 1)
            variant.insert(path.lastIndexOf('.'), QString("@%1x").arg(density));
        if (read(file(variant), density))
            return;
        reportMissing(variant);
    }
}

void Assets::reportMissing(const QString& path)
{
    if (m_missing.contains(path))
        return;
    m_missing.append(path);
    logError("missing or unreadable asset " + path);
}

} // namespace torvela
