#include "engine/sheet.h"

#include <QFile>

#include <cstring>
#include <png.h>

namespace torvela {
namespace {

struct Unreadable : std::exception {};

/// Whatever goes wrong throws Unreadable.
class PngRows {
public:
    explicit PngRows(const QString& file) : m_file(file) {}
    ~PngRows() { png_destroy_read_struct(&m_png, &m_info, nullptr); }
    Q_DISABLE_COPY_MOVE(PngRows)

    QSize open()
    {
        if (!m_file.open(QIODevice::ReadOnly))
            throw Unreadable();
        png_set_read_fn(m_png, &m_file, readBytes);
        png_read_info(m_png, m_info);
        if (png_get_interlace_type(m_png, m_info) != PNG_INTERLACE_NONE)
            throw Unreadable();
        png_set_expand(m_png);
        png_set_strip_16(m_png);
        png_set_gray_to_rgb(m_png);
        png_set_add_alpha(m_png, 0xff, PNG_FILLER_AFTER);
        png_read_update_info(m_png, m_info);
        m_row.resize(png_get_image_width(m_png, m_info));
        return {int(m_row.size()), int(png_get_image_height(m_png, m_info))};
    }

    /// In the format RGBA8888.
    const quint32* next()
    {
        png_read_row(m_png, reinterpret_cast<png_bytep>(m_row.data()), nullptr);
        return m_row.data();
    }

private:
    static void fail(png_structp /*png*/, png_const_charp /*reason*/) { throw Unreadable(); }

    static void readBytes(png_structp png, png_bytep bytes, size_t count)
    {
        auto* file = static_cast<QFile*>(png_get_io_ptr(png));
        if (file->read(reinterpret_cast<char*>(bytes), qint64(count)) != qint64(count))
            throw Unreadable();
    }

    QFile m_file;
    png_structp m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, nullptr);
    png_infop m_info = png_create_info_struct(m_png);
    std::vector<quint32> m_row;
};

void cutRows(PngRows& rows, const std::vector<QRect>& cells, const CellListener& listener)
{
    const QRect sheet({}, rows.open());
    QRect wanted;
    for (const QRect& cell : cells)
        wanted |= cell & sheet;

    std::vector<QImage> begun(cells.size());
    for (int y = 0; y <= wanted.bottom(); ++y) {
        const quint32* row = rows.next();
        for (size_t index = 0; index < cells.size(); ++index) {
            const QRect inside = cells[index] & sheet;
            if (y < inside.top() || y > inside.bottom())
                continue;
            QImage& cell = begun[index];
            if (y == inside.top()) {
                cell = QImage(cells[index].size(), QImage::Format_RGBA8888);
                cell.fill(0);
            }
            const QPoint to = QPoint(inside.x(), y) - cells[index].topLeft();
            std::memcpy(cell.scanLine(to.y()) + to.x() * sizeof *row, row + inside.x(),
                        inside.width() * sizeof *row);
            if (y == inside.bottom())
                listener(index, std::exchange(cell, {}).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }
}

} // namespace

bool cutSheet(const QString& file, const std::vector<QRect>& cells, const CellListener& listener)
{
    try {
        PngRows rows(file);
        cutRows(rows, cells, listener);
        return true;
    } catch (const Unreadable&) {
        return false;
    }
}

} // namespace torvela
