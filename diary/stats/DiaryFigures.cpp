#include "diary/stats/DiaryFigures.h"

#include <algorithm>

MonthNumber MonthOfDay(DayNumber day)
{
    const CalendarDate date = DateOfDay(day);
    return date.year * 12 + static_cast<int>(date.month) - 1;
}

DiaryFigures WorkOutFigures(const DayIndex& index, DayNumber today)
{
    DiaryFigures figures;
    figures.entries = index.Total().entries;
    figures.words = index.Total().words;
    figures.entriesWithoutDate = index.WithoutDate().entries;
    const auto& days = index.Days();
    figures.daysWritten = static_cast<long long>(days.size());
    if (days.empty())
        return figures;
    figures.firstDay = days.begin()->first;
    figures.lastDay = days.rbegin()->first;
    Streak run;
    for (const auto& [day, written] : days) {
        if (run.days > 0 && day == run.to + 1) {
            run.to = day;
            ++run.days;
        } else {
            run = {1, day, day};
        }
        // ">=": of runs as long, the later one.
        if (!figures.longest || run.days >= figures.longest->days)
            figures.longest = run;
        DayFigures& month = figures.perMonth[MonthOfDay(day)];
        month.entries += written.entries;
        month.words += written.words;
    }
    // The current run ends on the last written day up to today, when that
    // is today or yesterday (days after today do not make one).
    const auto ending = days.upper_bound(today);
    if (ending != days.begin()) {
        const DayNumber last = std::prev(ending)->first;
        if (last >= today - 1) {
            Streak current{1, last, last};
            for (auto at = std::prev(ending); at != days.begin() && std::prev(at)->first == current.from - 1;
                 --at) {
                --current.from;
                ++current.days;
            }
            figures.current = current;
        }
    }
    return figures;
}

WordLevels WorkOutLevels(const DayIndex& index)
{
    std::vector<long long> words;
    words.reserve(index.Days().size());
    for (const auto& [day, written] : index.Days())
        words.push_back(written.words);
    if (words.empty())
        return {};
    std::sort(words.begin(), words.end());
    // Nearest rank: the smallest value with at least k quarters of the days
    // at or below it.
    const auto rank = [&words](std::size_t quarters) {
        const std::size_t n = words.size();
        return words[(quarters * n + 3) / 4 - 1];
    };
    return {rank(1), rank(2), rank(3)};
}

std::string DayFiguresText(const DayFigures& figures)
{
    return std::to_string(figures.entries) + (figures.entries == 1 ? " entry, " : " entries, ") +
           std::to_string(figures.words) + (figures.words == 1 ? " word" : " words");
}
