// From the text of an SVG document to pixels.
#pragma once

#include "bake/job.h"

#include <QImage>

namespace torvela::bake {

struct Picture {
    QString source;
    QString name; ///< Below images/, without ".png".
    QString svg;
};

/// A document that shows the markup within `view`, at one pixel a unit.
QString svgDocument(const QRect& view, const QString& markup);

/// The document at `density` times its width and height.
QImage renderSvg(const QString& svg, double density = 1);

void writePng(const QString& path, const QImage& image);

/// Makes images/<name>.png, as large as the SVG says, with <name>@2x.png and <name>@3x.png.
Job pictureJob(const QString& source, const QString& name, const QString& svg);

} // namespace torvela::bake
