/*
 * Turns diary figures into display text. Month numbers become "YYYY-MM", a streak becomes a day
 * count with its first and last dates, and a DiaryFigures becomes named lines in a fixed order.
 */
#include "diary/stats/FiguresText.h"

#include <cstdio>

std::string FormatMonth(MonthNumber month)
{
    char text[16];
    // The month number is year * 12 + month - 1, so 2024 * 12 + 2 = 24290 gives "2024-03".
    std::snprintf(text, sizeof text, "%04d-%02d", month / 12, month % 12 + 1);
    return text;
}

std::string StreakText(const std::optional<Streak>& streak)
{
    if (!streak)
        return "none";
    return std::to_string(streak->days) + (streak->days == 1 ? " day (" : " days (") + FormatCalendarDay(streak->from) +
           " to " + FormatCalendarDay(streak->to) + ")";
}

std::vector<std::pair<std::string, std::string>> FigureLines(const DiaryFigures& figures)
{
    char perEntry[32] = "-";
    // Words per entry stays "-" when there are no entries, instead of dividing by zero; 412 words
    // in 3 entries give "137.3".
    if (figures.entries > 0)
        std::snprintf(perEntry, sizeof perEntry, "%.1f",
                      static_cast<double>(figures.words) / static_cast<double>(figures.entries));
    return {
        {"Entries:", std::to_string(figures.entries)},
        {"Entries without a calendar date:", std::to_string(figures.entriesWithoutDate)},
        {"Days written:", std::to_string(figures.daysWritten)},
        {"Words:", std::to_string(figures.words)},
        {"Words per entry:", perEntry},
        {"First date:", figures.firstDay ? FormatCalendarDay(*figures.firstDay) : "none"},
        {"Last date:", figures.lastDay ? FormatCalendarDay(*figures.lastDay) : "none"},
        {"Longest streak:", StreakText(figures.longest)},
        {"Current streak:", StreakText(figures.current)},
    };
}
