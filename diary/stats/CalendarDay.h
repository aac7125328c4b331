// A calendar day as the date dialog writes it ("YYYY-MM-DD", a real day of
// the Gregorian calendar), as a day number that counts on by one a day.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Days since 1970-01-01 (negative before it).
using DayNumber = int;

// The day of a date text; nullopt for any other text ("2024-02-30",
// "2024-2-3", "24-02-03", "2024-02-03 " are none).
std::optional<DayNumber> ParseCalendarDay(std::string_view date);
// "YYYY-MM-DD".
std::string FormatCalendarDay(DayNumber day);

struct CalendarDate {
    int year = 0;
    unsigned month = 0;  // 1..12
    unsigned day = 0;    // 1..31
};
CalendarDate DateOfDay(DayNumber day);
// nullopt when there is no such day.
std::optional<DayNumber> DayOfDate(int year, unsigned month, unsigned day);
bool IsLeapYear(int year);
// 0 Monday .. 6 Sunday.
int WeekdayOfDay(DayNumber day);
