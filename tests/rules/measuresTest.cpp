/*
 * Checks three measuring helpers by plain values, with no database: a stopwatch that is handed its
 * clock readings, a title fitter that is handed functions for text width and height, and a month
 * grid built from a date. The fake measurements make the expected sizes exact, and the order of
 * calls within a test matters, because the watch and the grid keep their state between calls.
 */
#include "rules/monthGrid.h"
#include "rules/stopwatch.h"
#include "rules/titleSize.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace torvela {
namespace {

using Tick = Stopwatch::Tick;

TEST(Stopwatch, LeavesOutPausesAndStopsShortOfAHundredMinutes)
{
    Stopwatch watch;
    watch.runFrom(5000);
    EXPECT_EQ(watch.tick(5999), Tick::sameSecond);
    EXPECT_EQ(watch.text(), " 0分00秒");
    // The second run adds to the 999 ms of the first, and the gap from 5999 to 60000 is not
    // counted. One more millisecond makes 1000, hence a new second.
    watch.runFrom(60'000);
    EXPECT_EQ(watch.tick(60'001), Tick::newSecond);
    EXPECT_EQ(watch.text(), "0分01秒");
    watch.tick(784'500);
    EXPECT_EQ(watch.text(), "12分05秒");

    EXPECT_EQ(watch.tick(9'000'000'000), Tick::capped);
    EXPECT_EQ(watch.elapsedMs(), 5'999'000);
    // The cap of 5,999,000 ms leaves room for 999 ms more before 100 minutes are full, so 999 is
    // not yet capped and 1000 is.
    watch.runFrom(0);
    EXPECT_NE(watch.tick(999), Tick::capped);
    EXPECT_EQ(watch.text(), "99分59秒");
    EXPECT_EQ(watch.tick(1000), Tick::capped);
}

TEST(LessonTitle, ShrinksThenWraps)
{
    // Every character is square, and a line is 1.8 times as high. The base size is 20.
    const auto width = [](const QString& text, double size) {
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
        return text.size() * size;
    };
    const TextMeasure measure{width, [&](const QString& text, double size, double room) {
                                  return std::ceil(width(text, size) / room) * 1.8 * size;
                              }};
    struct Case {
        QString title;
        double areaWidth;
        LineLimit limit;
        TitleSize expected;
    };
    const auto kana = [](int count) { return QString(count, u'あ'); };
    // Twenty characters of size 18 need 360, which is two full lines of 180 and 64.8 high, within
    // the 70 allowed.
    for (const auto& [title, areaWidth, limit, expected] : std::vector<Case>{
             {kana(20), 400, LineLimit::textArea, {20, false}},
             {kana(20), 400, LineLimit::fifteenCharacters, {15, false}},
             {kana(10), 180, LineLimit::textArea, {18, false}},
             {kana(20), 180, LineLimit::textArea, {18, true}},
             {kana(13), 180, LineLimit::textArea, {17.5, true}}, // two lines at size 20 are too tall
             {"1" + kana(23), 180, LineLimit::textArea, {15, true}},
         }) {
        const TitleSize found = lessonTitleSize(title, {areaWidth, 70}, limit, measure);
        EXPECT_DOUBLE_EQ(found.size, expected.size) << title.size();
        EXPECT_EQ(found.wraps, expected.wraps) << title.size();
    }
}

// February 2026 fills exactly four weeks and still gets 35 cells. January 2027 needs 5 + 31 = 36
// cells, so a sixth week is added.
TEST(MonthGrid, HasFiveOrSixWeeksFromSunday)
{
    // A month, the cell of its 1st, and its number of cells.
    for (const auto& [month, first, count] : {std::tuple{QDate(2026, 2, 9), 0, 35},
                                              {QDate(2027, 1, 9), 5, 42},
                                              {QDate(2027, 7, 9), 4, 35},
                                              {QDate(2028, 4, 9), 6, 42}}) {
        const std::vector<DayCell> cells = MonthGrid(month).cells({});
        EXPECT_EQ(std::ssize(cells), count);
        EXPECT_EQ(cells.at(first).day, 1);
        EXPECT_EQ(std::ranges::count(cells, std::optional<int>(), &DayCell::day),
                  count - month.daysInMonth());
    }
}

TEST(MonthGrid, MarksEveryStudyDayOfItsMonthInAnyOrder)
{
    MonthGrid grid(QDate(2027, 1, 1));
    EXPECT_TRUE(grid.showNext());
    EXPECT_FALSE(grid.showNext());
    grid.showPrevious();
    grid.showPrevious();
    EXPECT_EQ(grid.title(), "2026年　１２月");

    const std::vector<DayCell> cells =
        grid.cells({{1, "2026/12/30"}, {2, "2027/1/1"}, {3, "what"}, {4, "2026/12/2"}, {5, "2025/12/9"}});
    std::vector<int> marked;
    for (const DayCell& cell : cells)
        if (cell.studied)
            marked.push_back(cell.day.value_or(0));
    EXPECT_EQ(marked, (std::vector{2, 30}));
    // December 2026 starts on a Tuesday, cell 2, so cell 33 is 1 January: it is marked as today
    // although it lies outside the month shown.
    EXPECT_TRUE(cells.at(33).isToday);
}

} // namespace
} // namespace torvela
