// The figures of a diary worked out from its day index: totals, the first
// and last day, streaks, months, and the four levels of a written day.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "diary/stats/DayIndex.h"

// A run of consecutive days with at least one entry each.
struct Streak {
    long long days = 0;
    DayNumber from = 0;
    DayNumber to = 0;
    bool operator==(const Streak&) const = default;
};

// A month as year * 12 + (month - 1), so that months count on by one.
using MonthNumber = int;
MonthNumber MonthOfDay(DayNumber day);

struct DiaryFigures {
    long long entries = 0;
    long long entriesWithoutDate = 0;
    long long daysWritten = 0;
    long long words = 0;
    std::optional<DayNumber> firstDay;
    std::optional<DayNumber> lastDay;
    // The longest run; of runs as long, the latest.
    std::optional<Streak> longest;
    // The run that ends today or yesterday.
    std::optional<Streak> current;
    std::map<MonthNumber, DayFigures> perMonth;
};

DiaryFigures WorkOutFigures(const DayIndex& index, DayNumber today);

// The four levels of a written day by its words: the quartiles of the
// words of the diary's written days (nearest rank). A day of at most
// `first` words is level 1, at most `second` 2, at most `third` 3, else 4.
struct WordLevels {
    long long first = 0;
    long long second = 0;
    long long third = 0;
    int LevelOf(long long words) const { return words <= first ? 1 : words <= second ? 2
                                                                 : words <= third    ? 3
                                                                                     : 4; }
};
WordLevels WorkOutLevels(const DayIndex& index);

// "1 entry, 1 word", "2 entries, 412 words": a day's figures in words.
std::string DayFiguresText(const DayFigures& figures);
