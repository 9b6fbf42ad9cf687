#include "engine/assets.h"

#include "base/log.h"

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

QImage Assets::read(const QString& path, double scale)
{
    constexpr double unnoticedGrowth = 0.02;
    for (int density = std::clamp(int(std::ceil(scale - unnoticedGrowth)), 1, 3); density >= 1; --density) {
        QString variant = path;
        if (density > 1)
            variant.insert(path.lastIndexOf('.'), QString("@%1x").arg(density));
        if (QImage picture(file(variant), "png"); !picture.isNull()) {
            picture.setDevicePixelRatio(density);
            return picture;
        }
        reportMissing(variant);
    }
    return {};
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
    QImage picture = read(path, double(size.width()) / own.width());
    if (picture.isNull())
        return {};
    picture.setDevicePixelRatio(1);
    picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (fit == Fit::cover && size != pixels) {
        const QSize margin = (size - pixels) / 2;
        picture = picture.copy({{margin.width(), margin.height()}, pixels});
    }
    QPixmap result = QPixmap::fromImage(std::move(picture));
    m_scaled.insert(key, new QPixmap(result), 1 + result.width() * result.height() * 4 / 1024);
    return result;
}

void Assets::reportMissing(const QString& path)
{
    if (m_missing.contains(path))
        return;
    m_missing.append(path);
    logError("missing or unreadable asset " + path);
}

} // namespace torvela
