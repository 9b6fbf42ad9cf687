// Tables and graphs. A graph's items are written <name>:<value>.
#include "bake/drills/figure.h"

#include "bake/job.h"

#include <vector>

namespace torvela::bake::drills {
namespace {

// The area that a graph's columns and values are spread over, without its labels.
constexpr QSizeF plot(220, 145);
constexpr double scaleSize = 18;
// The slices of a pie take these in turn, starting over after the last.
constexpr Colour fills[] = {colour::orange, colour::sky, colour::green, colour::pink, colour::yellow};

struct Item {
    QString name;
    double value;
};

std::vector<Item> itemsOf(const Data& data, int first)
{
    std::vector<Item> items;
    // Runs at least once, so a figure without items fails in word() instead of giving an empty
    // list. Frame::at() relies on this when it divides by the number of items.
    for (int i = first; i < std::max(data.size(), first + 1); ++i) {
        // Data serves for the halves of an item as well, so a missing or malformed value throws
        // here.
        const Data parts(data.word(i).split(':'));
        items.push_back({parts.word(0), parts.number(1)});
    }
    return items;
}

/// table <cell,cell,...>...: a word a row, the first of which is the heading.
Drawing table(const Data& data)
{
    constexpr double height = 31;
    std::vector<double> widths;
    for (const QString& row : data.words()) {
        const QStringList cells = row.split(',');
        // Only ever grows, to fit the longest row; new columns start at a width of 44. Widths must
        // be settled over all rows before the first cell is drawn.
        widths.resize(std::max(widths.size(), size_t(cells.size())), 44);
        for (int x = 0; x < cells.size(); ++x)
            widths[x] = std::max(widths[x], typeset(cells[x], 22).bounds().width() + 16);
    }
    Drawing drawing;
    for (int y = 0; y < data.size(); ++y) {
        // An empty cell at the left edge, from whose right side the first real one starts; each
        // later cell starts where the one before it ended.
        QRectF cell(0, y * height, 0, height);
        const QStringList cells = data.word(y).split(',');
        for (int x = 0; x < cells.size(); ++x) {
            cell = QRectF(cell.topRight(), QSizeF(widths[x], height));
            drawing.rect(cell, y == 0 ? colour::cream : colour::white, thinPen);
            write(drawing, cell.center(), cells[x], 22);
        }
    }
    return drawing;
}

/// tally <item>...: a ring for each one counted.
Drawing tally(const Data& data)
{
    constexpr QSizeF cell(58, 27);
    Drawing drawing;
    double left = 0;
    for (const Item& item : itemsOf(data, 0)) {
        for (int y = 0; y < 6; ++y) {
            const QRectF box(QPointF(left, -(y + 1) * cell.height()), cell);
            drawing.rect(box, colour::white, gridPen);
            // Boxes stack upwards from the name, so a value of 4 puts rings in the lowest four of
            // the six.
            if (y < item.value)
                drawing.circle(box.center(), 10, colour::orange, thinPen);
        }
        drawing.rect({left, 0, cell.width(), 30}, colour::cream, gridPen);
        write(drawing, {left + cell.width() / 2, 15}, item.name, scaleSize);
        left += cell.width();
    }
    return drawing;
}

/// The frame of a graph whose data begin <unit> <value of a line> <labelled every>.
struct Frame {
    std::vector<Item> items;
    Drawing drawing;
    double top = 0;

    // The first three words are settings, so the items start at index 3. `top` has to be final
    // before the first call of at(), which divides by it.
    explicit Frame(const Data& data) : items(itemsOf(data, 3))
    {
        const int major = data.count(2);
        // Rounds the highest value up to a labelled line: 23 with labels every 10 gives a top of
        // 30.
        for (const Item& item : items)
            top = std::max(top, std::ceil(item.value / major) * major);
        for (int value = 0; value <= top; value += data.count(1)) {
            const double y = at(0, value).y();
            // With a line every 2 and labels every 10, the lines at 0, 10 and 20 are darker and
            // labelled. A label appears only where a line falls on a multiple of the labelled
            // step.
            drawing.line({0, y}, {plot.width(), y}, value % major == 0 ? Pen{"#6d7380", 1.2} : gridPen);
            if (value % major == 0)
                writeBeside(drawing, {0, y}, 180, QString::number(value), scaleSize);
        }
        drawing.line(QList<QPointF>{{0, -plot.height() - 4}, {0, 0}, {plot.width(), 0}}, {colour::ink, 2});
        writeBeside(drawing, {-4, -plot.height() - 8}, 90, '(' + data.word(0) + ')', 16);
    }

    /// `place` counts the items' columns from the left edge.
    QPointF at(double place, double value) const
    {
        // Up is negative. Of five items, place 2.5 is the middle of the third column, at x 110; a
        // value of 15 under a top of 30 lies at y -72.5.
        return {plot.width() * place / double(items.size()), -plot.height() * value / top};
    }

    void name(double place, const QString& text) { writeBeside(drawing, at(place, 0), 270, text, scaleSize); }
};

/// bars <unit> <value of a line> <labelled every> <item>...
Drawing bars(const Data& data)
{
    Frame frame(data);
    double place = 0;
    for (const Item& item : frame.items) {
        // The bar takes the middle 56 per cent of its column, which leaves a gap between
        // neighbours.
        frame.drawing.rect({frame.at(place + 0.22, item.value), frame.at(place + 0.78, 0)}, colour::orange,
                           thinPen);
        // Moves on to the next column only after the bar and its name have used this one.
        frame.name(place++ + 0.5, item.name);
    }
    return frame.drawing;
}

/// histogram <unit> <value of a line> <labelled every> <lower bound:count>... <upper bound>:0
Drawing histogram(const Data& data)
{
    Frame frame(data);
    // Half a column in, so that each name stands under the left edge of its bar and neighbouring
    // bars touch. For 10:3 15:5 20:0 the bars span 0.5 to 1.5 and 1.5 to 2.5, and 20 labels the
    // right end without a bar.
    double place = 0.5;
    for (const Item& item : frame.items) {
        if (item.value > 0)
            frame.drawing.rect({frame.at(place, item.value), frame.at(place + 1, 0)}, "#7cc4f2b0", thinPen);
        frame.name(place++, item.name);
    }
    return frame.drawing;
}

/// graph <unit> <value of a line> <labelled every> <item>...: a line graph. An item 0:0 starts it at the
/// origin.
Drawing graph(const Data& data)
{
    Frame frame(data);
    QPolygonF points;
    for (const Item& item : frame.items) {
        // The number of points so far is this item's index, so the point must be appended after
        // this. Items sit mid-column, unless the first is named 0: then all shift left by half a
        // column, and the first stands on the vertical axis.
        const double place = double(points.size()) + (frame.items.front().name == '0' ? 0 : 0.5);
        frame.drawing.line(frame.at(place, 0), frame.at(place, frame.top), gridPen);
        frame.name(place, item.name);
        points << frame.at(place, item.value);
        frame.drawing.dot(points.last(), colour::red);
    }
    frame.drawing.line(points, {colour::red, 2});
    return frame.drawing;
}

/// pie <name:per cent>...
Drawing pie(const Data& data)
{
    constexpr double radius = 98;
    Drawing drawing;
    // Starts at the top and goes clockwise, as the angle is reduced slice by slice. A first share
    // of 25 per cent sweeps 90 degrees and fills 0 to 90.
    double angle = 90;
    size_t count = 0;
    for (const Item& item : itemsOf(data, 0)) {
        const double sweep = item.value * 3.6;
        drawing.wedge({}, radius, angle - sweep, angle, fills[count++ % std::size(fills)], thinPen);
        // A slice under 80 degrees has its text further out, where it is wider.
        const QPointF middle = polar(radius * (sweep < 80 ? 0.68 : 0.56), angle - sweep / 2);
        write(drawing, middle - QPointF(0, 10), item.name, scaleSize);
        write(drawing, middle + QPointF(0, 10), decimal(item.value) + '%', scaleSize);
        angle -= sweep;
    }
    // A full turn down from 90 ends at -270, so shares that add up to more or less than 100 are
    // refused.
    if (std::abs(angle + 270) > 0.01)
        throw Error("the shares do not make 100 per cent");
    return drawing;
}

} // namespace

Figures chartFigures()
{
    return {{"table", table},         {"tally", tally}, {"bars", bars},
            {"histogram", histogram}, {"graph", graph}, {"pie", pie}};
}

} // namespace torvela::bake::drills
