/*
 * Finds entries written on the same month and day in earlier years, and works out the days a week,
 * a month and a year back. Both go through calendar dates from DateOfDay; the earlier days are
 * clamped to each month's length.
 */
#include "diary/stats/OnThisDay.h"

#include <algorithm>

#include "diary/RowEditor.h"

namespace {

// The day of the month `day` in `year` and `month`, or the month's last day.
DayNumber ClampedDay(int year, unsigned month, unsigned day)
{
    // Steps back from `day` until the date exists: (2025, 2, 31) tries 31, 30 and 29, then returns
    // 28 February.
    for (;; --day) {
        if (const std::optional<DayNumber> found = DayOfDate(year, month, day))
            return *found;
    }
}

}  // namespace

bool FallsOnThisDay(DayNumber day, DayNumber today)
{
    const CalendarDate entry = DateOfDay(day);
    const CalendarDate now = DateOfDay(today);
    // Entries from this year or later never count.
    if (entry.year >= now.year)
        return false;
    if (entry.month == now.month && entry.day == now.day)
        return true;
    // A 29 February entry shows on 28 February only when this year has no 29th.
    return entry.month == 2 && entry.day == 29 && now.month == 2 && now.day == 28 && !IsLeapYear(now.year);
}

std::vector<OnThisDayEntry> EntriesOnThisDay(const RowEditor& rows, DayNumber today)
{
    std::vector<OnThisDayEntry> found;
    const int thisYear = DateOfDay(today).year;
    for (int row = 0; row < rows.RowCount(); ++row) {
        // Rows whose date does not parse are skipped.
        const std::optional<DayNumber> day = ParseCalendarDay(rows.CellText(row, 0));
        if (day && FallsOnThisDay(*day, today))
            found.push_back({row, *day, thisYear - DateOfDay(*day).year});
    }
    // stable_sort keeps the rows of one day in row order.
    std::stable_sort(found.begin(), found.end(),
                     [](const OnThisDayEntry& a, const OnThisDayEntry& b) { return a.day > b.day; });
    return found;
}

EarlierDays EarlierDaysOf(DayNumber today)
{
    const CalendarDate now = DateOfDay(today);
    const int monthYear = now.month == 1 ? now.year - 1 : now.year;
    const unsigned month = now.month == 1 ? 12 : now.month - 1;
    // January looks back to December of the year before. From 2025-03-31 the month before gives
    // 2025-02-28; from 2024-02-29 the year before gives 2023-02-28.
    return {today - 7, ClampedDay(monthYear, month, now.day), ClampedDay(now.year - 1, now.month, now.day)};
}
