#include "engine/sheet.h"

#include <QFile>

#include <cstring>
#include <png.h>

namespace torvela {
namespace {

// libpng reports an error by a long jump back to where it was called from, past every frame in between. So
// each call into it is made from a frame of its own, and neither that frame nor a callback of ours that
// libpng calls holds anything with a destructor.

[[noreturn]] void fail(png_structp png, png_const_charp /*reason*/)
{
    png_longjmp(png, 1);
}

void readBytes(png_structp png, png_bytep bytes, size_t count)
{
    auto* file = static_cast<QFile*>(png_get_io_ptr(png));
    if (file->read(reinterpret_cast<char*>(bytes), qint64(count)) != qint64(count))
        png_error(png, "the file ends early");
}

/// Reads the header and asks for rows of RGBA8888.
bool readInfo(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        return false;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return true;
}

bool readRow(png_structp png, png_bytep row)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_row(png, row, nullptr);
    return true;
}

class PngRows {
public:
    explicit PngRows(const QString& file) : m_file(file) {}
    ~PngRows() { png_destroy_read_struct(&m_png, &m_info, nullptr); }
    Q_DISABLE_COPY_MOVE(PngRows)

    /// Empty when the file can't be read.
    QSize open()
    {
        if (!m_png || !m_info || !m_file.open(QIODevice::ReadOnly))
            return {};
        png_set_read_fn(m_png, &m_file, readBytes);
        if (!readInfo(m_png, m_info))
            return {};
        m_row.resize(png_get_image_width(m_png, m_info));
        return {int(m_row.size()), int(png_get_image_height(m_png, m_info))};
    }

    /// In the format RGBA8888; null when the file is damaged.
    const quint32* next()
    {
        return readRow(m_png, reinterpret_cast<png_bytep>(m_row.data())) ? m_row.data() : nullptr;
    }

private:
    QFile m_file;
    png_structp m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, nullptr);
    png_infop m_info = png_create_info_struct(m_png);
    std::vector<quint32> m_row;
};

bool cutRows(PngRows& rows, const std::vector<QRect>& cells, const CellListener& listener)
{
    const QRect sheet({}, rows.open());
    if (sheet.isEmpty())
        return false;
    // A cell that reaches past its sheet is damage, and its picture would be made at a size no sheet holds.
    QRect wanted;
    for (const QRect& cell : cells) {
        if (!sheet.contains(cell))
            return false;
        wanted |= cell;
    }

    std::vector<QImage> begun(cells.size());
    for (int y = 0; y <= wanted.bottom(); ++y) {
        const quint32* row = rows.next();
        if (!row)
            return false;
        for (size_t index = 0; index < cells.size(); ++index) {
            const QRect& area = cells[index];
            if (y < area.top() || y > area.bottom())
                continue;
            QImage& cell = begun[index];
            if (y == area.top()) {
                cell = QImage(area.size(), QImage::Format_RGBA8888);
                if (cell.isNull())
                    return false;
            }
            std::memcpy(cell.scanLine(y - area.top()), row + area.x(), area.width() * sizeof *row);
            if (y == area.bottom())
                listener(index, std::exchange(cell, {}).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }
    return true;
}

} // namespace

bool cutSheet(const QString& file, const std::vector<QRect>& cells, const CellListener& listener)
{
    PngRows rows(file);
    return cutRows(rows, cells, listener);
}

} // namespace torvela
