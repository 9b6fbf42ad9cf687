// A pet's sheet: each of its drawings rendered once, trimmed and packed into one picture.
#pragma once

#include <QHash>
#include <QImage>
#include <QMap>

namespace torvela::bake {

struct Atlas {
    /// A drawing may reach this far from the origin.
    static constexpr int reach = 500;

    /// From one SVG document for each drawing, centred on the origin and twice `reach` across.
    explicit Atlas(const QMap<QString, QString>& documents);

    /// The sheet, with `density` pixels for each unit of its cells.
    QImage image(int density = 1) const;

    QHash<QString, QRect> cells;  ///< Where each drawing lies in the image.
    QHash<QString, QRect> bounds; ///< The same rectangle in the drawing's own coordinates.

private:
    QMap<QString, QString> m_documents;
    int m_height = 0;
};

} // namespace torvela::bake
