// The study calendar: one month as a grid of weeks, and leafing through the months.
#pragma once

#include "dbUtil/userRecords.h"

#include <QDate>

#include <deque>
#include <vector>

namespace torvela {

struct DayCell {
    std::optional<int> day; ///< none in the cells of the months before and after
    bool isToday = false;
    bool studied = false;
};

class MonthGrid {
public:
    static constexpr int columns = 7;

    /// Starts at today's month.
    explicit MonthGrid(QDate today) : m_today(today), m_first(today.year(), today.month(), 1) {}

    void showPrevious();
    /// Goes no further than the month after today's; false when it stayed.
    bool showNext();

    /// "2027年　４月".
    QString title() const;

    /// Five or six weeks, row by row, each from Sunday.
    std::vector<DayCell> cells(const std::deque<UserCalender>& studyDays) const;

private:
    QDate m_today;
    QDate m_first; ///< of the shown month
};

} // namespace torvela
