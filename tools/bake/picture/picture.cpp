/*
 * Draws SVG text into images with librsvg and cairo, and packs a picture into a job that writes
 * one PNG for each density. A Document parses its text once and can then be rendered at several
 * densities. The job parses when it runs, so a broken SVG shows up then and not when the job is
 * made.
 */
#include "bake/picture/picture.h"

#include <QBuffer>

#include <librsvg/rsvg.h>

namespace torvela::bake {
namespace {

// The release function is part of the type, so the pointer needs no deleter passed to it.
template <typename T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

// Takes over the error, which is freed as the exception leaves; the message has been copied by
// then.
[[noreturn]] void fail(GError* error)
{
    const Owned<GError, g_error_free> owned(error);
    throw Error(QString(error->message).simplified());
}

class Document {
public:
    explicit Document(const QByteArray& svg)
    {
        GError* error = nullptr;
        m_handle.reset(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.constData()), svg.size(), &error));
        if (!m_handle)
            fail(error);
        // A size that rounds to nothing is refused too, as render() divides by it.
        if (!rsvg_handle_get_intrinsic_size_in_pixels(m_handle.get(), &m_size.rwidth(), &m_size.rheight()) ||
            m_size.toSize().isEmpty())
            throw Error("the <svg> element needs a width and a height");
    }

    QImage render(double density, const QRect& part = {}) const
    {
        const QRectF shown = part.isNull() ? QRectF({}, m_size) : part;
        QImage image(shown.size().toSize() * density, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // The surface draws straight into the image's own pixels, so the two formats must agree
        // and the image must outlive the drawing.
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
            image.bits(), CAIRO_FORMAT_ARGB32, image.width(), image.height(), image.bytesPerLine()));
        const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
        // The scale comes from the rounded pixel size, not from density, so that the drawing fills
        // the image exactly: 33 units at 0.295 make 10 pixels, a scale of 10/33.
        cairo_scale(cairo.get(), image.width() / shown.width(), image.height() / shown.height());
        cairo_translate(cairo.get(), -shown.x(), -shown.y());
        // The viewport is the whole document even for a part, which is therefore cut out and not
        // shrunk to fit.
        const RsvgRectangle viewport{0, 0, m_size.width(), m_size.height()};
        GError* error = nullptr;
        if (!rsvg_handle_render_document(m_handle.get(), cairo.get(), &viewport, &error))
            fail(error);
        // Cairo may hold drawing back until the flush, so it comes before anyone reads the image.
        cairo_surface_flush(surface.get());
        return image;
    }

private:
    Owned<RsvgHandle, g_object_unref> m_handle;
    QSizeF m_size;
};

} // namespace

QString svgDocument(const QRect& view, const QString& markup)
{
    // The markup is joined on after formatting, so a percent sign in it, as in width="100%", is
    // not taken for a placeholder.
    return QString::asprintf(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%d %d %d %d">)",
               view.width(), view.height(), view.x(), view.y(), view.width(), view.height()) +
           markup + "</svg>";
}

QImage renderSvg(const QString& svg, double density, const QRect& part)
{
    return Document(svg.toUtf8()).render(density, part);
}

void writePng(const QString& path, const QImage& image)
{
    // Harder compression would take most of the bake's time, for little gain on flat colour.
    constexpr int lightCompression = 60;
    // Encoded in memory first, so that a failed encoding never gets as far as writeFile.
    QBuffer png;
    if (!image.save(&png, "PNG", lightCompression))
        throw Error(path, "can't be encoded");
    writeFile(path, png.data());
}

QStringList pictureOutputs(const QString& name)
{
    const QString stem = "images/" + name;
    // In order of density, as pictureJob picks the path at density - 1.
    return {stem + ".png", stem + "@2x.png", stem + "@3x.png"};
}

Job pictureJob(const QString& source, const QString& name, const QString& svg)
{
    const QByteArray bytes = svg.toUtf8();
    return {source, pictureOutputs(name), bytes, "picture", [bytes](const QStringList& paths) {
                const Document document(bytes);
                for (int density = 1; density <= densities; ++density)
                    writePng(paths[density - 1], document.render(density));
            }};
}

} // namespace torvela::bake
