// How large a lesson's title is written, and whether on one line or wrapped.
#pragma once

#include <QSizeF>
#include <QString>

#include <functional>

namespace torvela {

struct TextMeasure {
    std::function<double(const QString& text, double size)> width;
    std::function<double(const QString& text, double size, double wrapWidth)> wrappedHeight;
};

/// What a title on one line is shrunk to fit.
enum class LineLimit {
    textArea,          ///< on the start screen
    fifteenCharacters, ///< in the lesson list
};

struct TitleSize {
    double size = 0;
    bool wraps = false; ///< within the area's width
};

/// `area` is as wide as the text may be and as high as its panel or row.
TitleSize lessonTitleSize(const QString& title, QSizeF area, LineLimit limit, const TextMeasure& measure);

} // namespace torvela
