// From the text of an SVG document to pixels.
#pragma once

#include "bake/job.h"

#include <QImage>

namespace torvela::bake {

constexpr int densities = 3;

struct Picture {
    QString source;
    QString name; ///< Below images/, without ".png".
    QString svg;
};

/// A document that shows the markup within `view`, at one pixel a unit.
QString svgDocument(const QRect& view, const QString& markup);

/// The document, or only a part of it, at `density` times its width and height.
QImage renderSvg(const QString& svg, double density = 1, const QRect& part = {});

void writePng(const QString& path, const QImage& image);

/// images/<name>.png, <name>@2x.png and <name>@3x.png.
QStringList pictureOutputs(const QString& name);

/// Makes the picture at each density; the first is as large as the SVG says.
Job pictureJob(const QString& source, const QString& name, const QString& svg);

} // namespace torvela::bake
