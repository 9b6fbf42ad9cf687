/*
 * Draws an image from a copy scaled to the box's size in device pixels. The copy is made in draw()
 * and kept until that size changes; a new name or brightness voids it by resetting m_scaledFor to
 * an invalid size, which no box matches.
 */
#include "engine/picture.h"

#include "engine/stage.h"

#include <QPainter>

#include <cmath>

namespace torvela {

Picture::Picture(Node& parent, const Box& box, const QString& name, Fit fit) : Node(parent, box), m_fit(fit)
{
    setName(name);
}

void Picture::setName(const QString& name)
{
    stage().assets().require(Assets::image + name);
    m_name = name;
    m_scaledFor = {};
    update();
}

void Picture::setBrightness(double brightness)
{
    m_brightness = brightness;
    m_scaledFor = {};
    update();
}

void Picture::draw(QPainter& painter)
{
    const double density = stage().density();
    if (const QSize pixels = (box().rect().size() * density).toSize(); pixels != m_scaledFor)
        rescale(pixels);

    // The fitted copy may be smaller than the box, so its own size counts: 300 pixels at density 2
    // take 150 units.
    QRectF target = box().sized(m_pixmap.width() / density, m_pixmap.height() / density).rect();
    const QTransform device = painter.deviceTransform();
    const bool upright = std::abs(device.m11() - density) < 0.01 && !device.isRotating();
    // The corner is rounded to a whole device pixel and mapped back, so that the unsmoothed copy
    // lands pixel for pixel.
    if (upright)
        target.moveTopLeft(device.inverted().map(QPointF(device.map(target.topLeft()).toPoint())));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !upright);
    painter.setRenderHint(QPainter::Antialiasing, !upright);
    painter.drawPixmap(target, m_pixmap, m_pixmap.rect());
}

void Picture::rescale(QSize pixels)
{
    // This is the size asked for, not the one received, so a smaller or null result isn't scaled
    // again at every draw.
    m_scaledFor = pixels;
    m_pixmap = stage().assets().scaled(Assets::image + m_name, pixels, m_fit);
    if (m_brightness < 1 && !m_pixmap.isNull()) {
        QPainter shade(&m_pixmap);
        // SourceAtop keeps the picture's alpha, so transparent parts stay clear. At brightness
        // 0.5, a channel of 200 becomes 100.
        shade.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        shade.fillRect(m_pixmap.rect(), QColor::fromRgbF(0, 0, 0, float(1 - m_brightness)));
    }
}

} // namespace torvela
