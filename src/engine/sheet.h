// Cuts cells out of a picture sheet row by row: a whole sheet can take more memory than the rest of the app.
#pragma once

#include <QImage>

#include <functional>
#include <vector>

namespace torvela {

using CellListener = std::function<void(size_t index, const QImage& cell)>;

/// Hands over each cell as soon as its last row has been read. False when the PNG file can't be read, or
/// breaks off, or a cell reaches past the sheet or can't be made: the cells handed over before then are not
/// to be used.
bool cutSheet(const QString& file, const std::vector<QRect>& cells, const CellListener& listener);

} // namespace torvela
