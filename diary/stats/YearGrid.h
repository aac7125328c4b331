// A year as the heat map draws it: a column a week, a row a weekday,
// weeks starting on a given weekday. 53 columns, 54 in a leap year that
// starts on the last day of the week.
#pragma once

#include "diary/stats/CalendarDay.h"

struct YearGrid {
    // `firstWeekday`: 0 Monday .. 6 Sunday.
    YearGrid(int year, int firstWeekday);

    int year;
    int firstWeekday;
    DayNumber firstDay;  // 1 January
    DayNumber lastDay;   // 31 December
    int columns;

    int ColumnOf(DayNumber day) const { return (day - firstDay + Offset()) / 7; }
    int RowOf(DayNumber day) const { return (WeekdayOfDay(day) - firstWeekday + 7) % 7; }
    // The day in a cell; false when the cell lies outside the year.
    bool DayAt(int column, int row, DayNumber& day) const;

private:
    int Offset() const { return RowOf(firstDay); }
};
