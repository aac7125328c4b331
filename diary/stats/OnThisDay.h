// "On this day": the entries written on today's month and day in earlier
// years, and the days a week, a month and a year before today.
#pragma once

#include <vector>

#include "diary/stats/CalendarDay.h"

class RowEditor;

// Whether an entry of `day` is shown on this day of `today`'s year: the
// same month and day in an earlier year; an entry of 29 February is shown
// on 28 February in a year without a 29 February.
bool FallsOnThisDay(DayNumber day, DayNumber today);

struct OnThisDayEntry {
    int row = 0;
    DayNumber day = 0;
    int yearsAgo = 0;
};
// The rows of entries on this day, newest first (rows of one day top row
// first).
std::vector<OnThisDayEntry> EntriesOnThisDay(const RowEditor& rows, DayNumber today);

// A week before today, the same day of the month before (the month's last
// day when it has no such day) and of the year before (28 February for 29
// February).
struct EarlierDays {
    DayNumber weekAgo = 0;
    DayNumber monthAgo = 0;
    DayNumber yearAgo = 0;
};
EarlierDays EarlierDaysOf(DayNumber today);
