/*
 * Lays out the month beginning at m_first as rows of weeks and marks its study days. Leafing moves
 * only m_first, which stays the first of a month, and title and cells derive their results from
 * it.
 */
#include "rules/monthGrid.h"

#include "base/dates.h"
#include "base/digits.h"

namespace torvela {

void MonthGrid::showPrevious()
{
    m_first = m_first.addMonths(-1);
}

bool MonthGrid::showNext()
{
    if (m_first > m_today)
        return false;
    m_first = m_first.addMonths(1);
    return true;
}

QString MonthGrid::title() const
{
    return QString::number(m_first.year()) + "年　" + fullWidthDigits(m_first.month()) + "月";
}

std::vector<DayCell> MonthGrid::cells(const std::deque<UserCalender>& studyDays) const
{
    // Sunday is 7 in Qt, so the remainder makes its lead 0. A 31-day month that starts on a
    // Saturday has lead 6, and 37 > 35 gives six rows.
    const int lead = m_first.dayOfWeek() % columns;
    const int rows = lead + m_first.daysInMonth() > 5 * columns ? 6 : 5;
    const QDate firstCell = m_first.addDays(-lead);

    std::vector<DayCell> grid(rows * columns);
    for (int i = 0; i < std::ssize(grid); ++i) {
        const QDate date = firstCell.addDays(i);
        grid[i].isToday = date == m_today;
        if (date.month() == m_first.month())
            grid[i].day = date.day();
    }
    // The days are in no order once the clock has been set back, so all of them are read.
    for (const UserCalender& studyDay : studyDays) {
        const std::optional<QDate> date = parseDate(studyDay.dateValue);
        // Only dates of the shown month pass, which keeps the index below inside the grid.
        if (date && date->year() == m_first.year() && date->month() == m_first.month())
            grid[firstCell.daysTo(*date)].studied = true;
    }
    return grid;
}

} // namespace torvela
