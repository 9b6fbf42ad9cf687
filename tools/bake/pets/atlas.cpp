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

Atlas::Atlas(const QMap<QString, QString>& documents)
{
    std::vector<std::pair<QString, QImage>> pieces;
    for (const auto& [name, svg] : documents.asKeyValueRange()) {
        const QImage whole = renderSvg(svg);
        const QRect ink = inkOf(whole);
        if (ink.isEmpty())
            throw Error("the drawing " + name + " shows nothing");
        const QRect kept = ink.adjusted(-margin, -margin, margin, margin);
        bounds[name] = kept.translated(-reach, -reach);
        pieces.emplace_back(name, whole.copy(kept));
    }

    // Rows, the tallest pieces first.
    std::ranges::sort(pieces, {},
                      [](const auto& piece) { return std::pair(-piece.second.height(), piece.first); });
    QPoint next;
    int height = 0;
    for (const auto& [name, piece] : pieces) {
        if (next.x() + piece.width() > sheetWidth)
            next = {0, height};
        cells[name] = QRect(next, piece.size());
        height = std::max(height, next.y() + piece.height());
        next.rx() += piece.width();
    }

    image = QImage(sheetWidth, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const auto& [name, piece] : pieces)
        painter.drawImage(cells[name].topLeft(), piece);
}

} // namespace torvela::bake
