/*
 * Maps a year's days to week columns and weekday rows, and back.
 */
#include "diary/stats/YearGrid.h"

YearGrid::YearGrid(int year_, int firstWeekday_)
    : year(year_), firstWeekday(firstWeekday_), firstDay(*DayOfDate(year_, 1, 1)), lastDay(*DayOfDate(year_, 12, 31))
{
    columns = ColumnOf(lastDay) + 1;
}

bool YearGrid::DayAt(int column, int row, DayNumber& day) const
{
    // Column 0 starts Offset() days before 1 January.
    day = firstDay - Offset() + column * 7 + row;
    return day >= firstDay && day <= lastDay;
}
