// The figures that a question can show. Each family in figures/ lists its kinds with their data.
#pragma once

#include "bake/drills/type.h"

#include <QStringList>

#include <map>

namespace torvela::bake::drills {

/// A length or an angle: "5cm" is labelled so, "?5cm" is what the child must find, "~5" has no label.
struct Measure {
    double value = 0;
    QString label;

    /// Writes the label next to `point`, on the side that `angle` points to.
    void write(Drawing& drawing, QPointF point, double angle) const;
    /// Writes the label on the right hand of one who walks from `from` to `to`.
    void writeAlong(Drawing& drawing, QPointF from, QPointF to) const;
    /// Writes the label under the level line from the origin to `end`, with a curve to either end, for a
    /// length that could be taken for more or less of its line.
    void writeSpanning(Drawing& drawing, double end) const;
};

/// What follows a figure's kind. Throws for a datum that is missing or malformed.
class Data {
public:
    explicit Data(QStringList words) : m_words(std::move(words)) {}

    int size() const { return int(m_words.size()); }
    const QStringList& words() const { return m_words; }
    const QString& word(int index) const;
    double number(int index) const;
    /// A whole number from 1 to 100.
    int count(int index) const;
    Measure measure(int index) const;

private:
    QStringList m_words;
};

using Figures = std::map<QString, Drawing (*)(const Data&)>;

Figures angleFigures();
Figures artFigures();
Figures chartFigures();
Figures countingFigures();
Figures measuringFigures();
Figures shapeFigures();
Figures solidFigures();
Figures writingFigures();

/// `words` are the kind and its data. The figure's labels read well at the scale of 1.
Drawing drawFigure(const QStringList& words);

} // namespace torvela::bake::drills
