/*
 * Converts between "YYYY-MM-DD" texts, calendar dates and day numbers, all through std::chrono's
 * civil calendar. ParseCalendarDay checks the shape and the digits, then DayOfDate rejects days
 * that do not exist; DateOfDay, FormatCalendarDay and WeekdayOfDay go back the other way, from a
 * day number.
 */
#include "diary/stats/CalendarDay.h"

#include <chrono>
#include <cstdio>

namespace {

// Returns -1 on any byte that is not a digit, so a sign or a space in a field fails the parse;
// fields are at most four digits, so the value cannot overflow.
int Digits(std::string_view text)
{
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<DayNumber> DayOfDate(int year, unsigned month, unsigned day)
{
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    // ok() rejects month 13 or 30 February: 2024-02-30 gives nullopt, while 2024-02-29 gives
    // 19782.
    if (!date.ok())
        return std::nullopt;
    return static_cast<DayNumber>(std::chrono::sys_days(date).time_since_epoch().count());
}

std::optional<DayNumber> ParseCalendarDay(std::string_view date)
{
    if (date.size() != 10 || date[4] != '-' || date[7] != '-')
        return std::nullopt;
    const int year = Digits(date.substr(0, 4));
    const int month = Digits(date.substr(5, 2));
    const int day = Digits(date.substr(8, 2));
    if (year < 0 || month < 1 || day < 1)
        return std::nullopt;
    return DayOfDate(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

CalendarDate DateOfDay(DayNumber day)
{
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(day))};
    return {static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())};
}

std::string FormatCalendarDay(DayNumber day)
{
    const CalendarDate date = DateOfDay(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", date.year, date.month, date.day);
    return text;
}

bool IsLeapYear(int year)
{
    return std::chrono::year{year}.is_leap();
}

int WeekdayOfDay(DayNumber day)
{
    // iso_encoding runs from 1 for Monday to 7 for Sunday; day 0, 1970-01-01, was a Thursday and
    // gives 3.
    return static_cast<int>(
        std::chrono::weekday(std::chrono::sys_days(std::chrono::days(day))).iso_encoding() - 1);
}
