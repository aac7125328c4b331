// The entries and words of every calendar day of a diary, and of the
// entries without a calendar date: what the statistics, the calendar's
// marks and the year's picture read, so that none of them looks at the rows.
#pragma once

#include <map>
#include <string_view>

#include "diary/stats/CalendarDay.h"

class RowEditor;
class WordCounter;

struct DayFigures {
    long long entries = 0;
    long long words = 0;
    bool operator==(const DayFigures&) const = default;
};

class DayIndex {
public:
    // Counts the rows afresh, on `threads` threads (0: as many as the
    // computer has); the rows must not change meanwhile.
    static DayIndex Count(const RowEditor& rows, unsigned threads = 0);
    // The same for rows [from, to).
    static DayIndex Count(const RowEditor& rows, int from, int to, unsigned threads = 0);
    // Adds the figures of another index (of other entries).
    void Merge(const DayIndex& other);

    void Add(std::string_view date, long long words);
    // Takes back an Add of the same date and words.
    void Remove(std::string_view date, long long words);

    // Days with at least one entry, in order.
    const std::map<DayNumber, DayFigures>& Days() const { return m_days; }
    DayFigures Day(DayNumber day) const;
    // All entries, with and without a calendar date.
    const DayFigures& Total() const { return m_total; }
    const DayFigures& WithoutDate() const { return m_withoutDate; }

    bool operator==(const DayIndex&) const = default;

private:
    void Change(std::string_view date, long long entries, long long words);

    std::map<DayNumber, DayFigures> m_days;
    DayFigures m_total;
    DayFigures m_withoutDate;
};
