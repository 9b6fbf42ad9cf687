/*
 * Reads the words that describe a figure and hands them to the function that draws its kind.
 * drawFigure() looks up the first word among the families' kinds and wraps the rest in Data, whose
 * accessors check each datum as it is read. Measure then places the labels beside the lines and
 * angles.
 */
#include "bake/drills/figure.h"

#include "bake/job.h"

#include <QLineF>
#include <QRegularExpression>

namespace torvela::bake::drills {

void Measure::write(Drawing& drawing, QPointF point, double angle) const
{
    if (label == '?')
        writeBeside(drawing, point, angle, label, labelSize + 5, colour::red);
    else if (!label.isEmpty())
        writeBeside(drawing, point, angle, label);
}

void Measure::writeAlong(Drawing& drawing, QPointF from, QPointF to) const
{
    // Walking right is angle 0, and 0 - 90 points down, which is the right hand.
    write(drawing, (from + to) / 2, QLineF(from, to).angle() - 90);
}

void Measure::writeSpanning(Drawing& drawing, double end) const
{
    if (label.isEmpty())
        return;
    // What the label leaves free is halved, less a gap of 4 on each side. With a line of 140 and a
    // label 40 wide, each curve reaches 46 inwards.
    const double reach = (end - typeset(label, labelSize).bounds().width()) / 2 - 4;
    const QSizeF radii(reach, labelSize * 0.65);
    drawing.line(arc({reach, 0}, radii, 180, 270), thinPen);
    drawing.line(arc({end - reach, 0}, radii, 270, 360), thinPen);
    writeAlong(drawing, {}, {end, 0});
}

const QString& Data::word(int index) const
{
    if (index >= size())
        throw Error("the figure lacks datum " + QString::number(index + 1));
    return m_words[index];
}

double Data::number(int index) const
{
    bool isNumber = false;
    const double value = word(index).toDouble(&isNumber);
    if (!isNumber)
        throw Error("not a number: " + word(index));
    return value;
}

int Data::count(int index) const
{
    // toInt() gives 0 for text that is no whole number, such as "2.5", so the range check catches
    // that too.
    const int value = word(index).toInt();
    if (value < 1 || value > 100)
        throw Error("not a count from 1 to 100: " + word(index));
    return value;
}

Measure Data::measure(int index) const
{
    // The pattern is open at its end, so a unit may follow the number. Text without a leading
    // number leaves the capture empty, which reads as 0 and is refused below.
    static const QRegularExpression form(R"(^([?~]?)(\d+(?:\.\d+)?))");
    const QRegularExpressionMatch match = form.match(word(index));
    const double value = match.captured(2).toDouble();
    if (value <= 0)
        throw Error("not a measure: " + word(index));
    const QString mark = match.captured(1);
    return {value, mark.isEmpty() ? word(index) : mark == '?' ? mark : QString()};
}

Drawing drawFigure(const QStringList& words)
{
    static const Figures figures = [] {
        Figures all;
        for (const auto family : {angleFigures, artFigures, chartFigures, countingFigures, measuringFigures,
                                  shapeFigures, solidFigures, writingFigures})
            all.merge(family());
        return all;
    }();
    // value(0) gives an empty string for an empty list, which ends as an unknown figure rather
    // than a bad access.
    const auto figure = figures.find(words.value(0));
    if (figure == figures.end())
        throw Error("unknown figure " + words.value(0));
    return figure->second(Data(words.mid(1)));
}

} // namespace torvela::bake::drills
