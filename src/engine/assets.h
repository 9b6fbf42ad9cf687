// The baked pictures and sounds: finds their files, and scales each picture once to the size it is drawn at.
#pragma once

#include <QCache>
#include <QImage>
#include <QPixmap>
#include <QStringList>

#include <functional>
#include <vector>

namespace torvela {

/// How a picture meets a box of another shape. It is never stretched.
enum class Fit { contain, cover };

class Assets {
public:
    static constexpr auto image = "images/";
    static constexpr auto sound = "sound/";

    explicit Assets(QString folder) : m_folder(std::move(folder)) {}

    const QString& folder() const { return m_folder; }
    QString file(const QString& path) const { return m_folder + '/' + path; }

    /// Whether the asset is there. One that is not is logged once and listed in `missing`.
    bool require(const QString& path);
    const QStringList& missing() const { return m_missing; }

    /// The picture's own size, from the header of the variant that `read` and `cut` take at `scale`, divided
    /// by its density: so a damaged variant of one density says nothing of the others. Empty when none can be
    /// read: then each is logged and listed in `missing`.
    QSize size(const QString& path, double scale = 1);

    /// The picture, from the least dense variant that has `scale` pixels for each of its own; its
    /// device pixel ratio is that variant's density. Null when it can't be read.
    QImage read(const QString& path, double scale);

    /// The cells of a sheet, each `scale` times its own size. Null ones when the sheet can't be read, or a
    /// cell can't be made: then the sheet is logged as unreadable.
    std::vector<QPixmap> cut(const QString& path, const std::vector<QRect>& cells, double scale);

    /// The picture at the size at which it fits, or covers, `pixels`.
    QPixmap scaled(const QString& path, QSize pixels, Fit fit);

private:
    static constexpr int cacheKilobytes = 6 * 1024;

    /// Tries the least dense variant that suffices, and then each lower one, until one can be read.
    void tryVariants(const QString& path, double scale,
                     const std::function<bool(const QString& file, int density)>& read);
    void reportMissing(const QString& path);

    QString m_folder;
    QStringList m_missing;
    QCache<QString, QPixmap> m_scaled{cacheKilobytes};
};

} // namespace torvela
