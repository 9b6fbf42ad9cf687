/*
 * Renders each drawing once to find its ink, then packs the trimmed rectangles in rows across a
 * fixed width. For each name, `cells` and `bounds` hold rectangles of one size, in the sheet and
 * about the drawing's origin; image renders each drawing again, cropped to its bounds, for its
 * cell.
 */
#include "bake/pets/atlas.h"

#include "bake/picture/picture.h"

#include <QPainter>

namespace torvela::bake {
namespace {

constexpr int sheetWidth = 1536;
/// Clear pixels around a drawing, so that its edge stays smooth when it is turned or shrunk.
constexpr int margin = 4;

QRect inkOf(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != 0 && !ink.contains(x, y))
                ink |= QRect(x, y, 1, 1);
    }
    return ink;
}

} // namespace

Atlas::Atlas(const QMap<QString, QString>& documents) : m_documents(documents)
{
    for (const auto& [name, svg] : documents.asKeyValueRange()) {
        const QRect ink = inkOf(renderSvg(svg));
        if (ink.isEmpty())
            throw Error("the drawing " + name + " shows nothing");
        // Pixel 500 is the origin, so ink whose left is at 480 gets a left bound of 480 - 4 - 500
        // = -24.
        bounds[name] = ink.adjusted(-margin, -margin, margin, margin).translated(-reach, -reach);
    }

    // Rows, the tallest pieces first.
    QStringList names = documents.keys();
    // Equal heights keep the order of their names, so the same drawings pack the same way each
    // time.
    std::ranges::stable_sort(names, {}, [this](const QString& name) { return -bounds[name].height(); });
    QPoint next;
    for (const QString& name : names) {
        const QSize size = bounds[name].size();
        // The first piece in a row is its tallest, so m_height is already the row's foot.
        if (next.x() + size.width() > sheetWidth)
            next = {0, m_height};
        cells[name] = QRect(next, size);
        m_height = std::max(m_height, next.y() + size.height());
        next.rx() += size.width();
    }
}

QImage Atlas::image(int density) const
{
    QImage sheet(QSize(sheetWidth, m_height) * density, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    for (const auto& [name, svg] : m_documents.asKeyValueRange())
        painter.drawImage(cells[name].topLeft() * density,
                          renderSvg(svg, density, bounds[name].translated(reach, reach)));
    return sheet;
}

} // namespace torvela::bake
