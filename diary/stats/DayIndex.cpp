/*
 * Keeps running sums of entries and words per calendar day, the totals, and the sums of rows whose
 * date does not parse. Add and Remove both go through Change, and Merge adds another index in.
 * Count builds an index from a range of rows by splitting it among threads; each thread fills its
 * own index, and the parts are merged afterwards.
 */
#include "diary/stats/DayIndex.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "diary/RowEditor.h"
#include "diary/stats/WordCount.h"

void DayIndex::Change(std::string_view date, long long entries, long long words)
{
    m_total.entries += entries;
    m_total.words += words;
    // Every change reaches the total; a text that ParseCalendarDay rejects goes only to the
    // dateless sums.
    const std::optional<DayNumber> day = ParseCalendarDay(date);
    if (!day) {
        m_withoutDate.entries += entries;
        m_withoutDate.words += words;
        return;
    }
    DayFigures& figures = m_days[*day];
    figures.entries += entries;
    figures.words += words;
    // A day whose entries fall to zero is dropped. Days() therefore lists only days written on,
    // and a Remove after an Add of the same date leaves no empty key.
    if (figures.entries <= 0)
        m_days.erase(*day);
}

void DayIndex::Add(std::string_view date, long long words)
{
    Change(date, 1, words);
}

void DayIndex::Remove(std::string_view date, long long words)
{
    Change(date, -1, -words);
}

DayFigures DayIndex::Day(DayNumber day) const
{
    const auto found = m_days.find(day);
    return found == m_days.end() ? DayFigures{} : found->second;
}

void DayIndex::Merge(const DayIndex& other)
{
    for (const auto& [day, figures] : other.m_days) {
        DayFigures& sum = m_days[day];
        sum.entries += figures.entries;
        sum.words += figures.words;
    }
    m_total.entries += other.m_total.entries;
    m_total.words += other.m_total.words;
    m_withoutDate.entries += other.m_withoutDate.entries;
    m_withoutDate.words += other.m_withoutDate.words;
}

DayIndex DayIndex::Count(const RowEditor& rows, unsigned threads)
{
    return Count(rows, 0, rows.RowCount(), threads);
}

DayIndex DayIndex::Count(const RowEditor& rows, int from, int to, unsigned threads)
{
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    // n is 0 when to <= from, so an empty or reversed range ends up as one empty part.
    const int n = std::max(0, to - from);
    // Each thread counts a stretch of rows into an index of its own; the
    // indexes are added up at the end (days are few beside rows).
    threads = std::clamp(threads, 1u, static_cast<unsigned>(std::max(1, n / 1024)));
    // The clamp allows at most one thread per 1024 rows: 5000 rows on 8 cores use 4 threads, and
    // under 2048 rows use just one.
    std::vector<DayIndex> parts(threads);
    auto countStretch = [&rows, from, n, threads, &parts](unsigned part) {
        // Each stretch gets its own WordCounter, because a counter keeps state between calls.
        WordCounter counter;
        DayIndex& index = parts[part];
        // The bounds are worked out in long long so that n * part cannot overflow int. With n =
        // 5000 and 4 threads, the stretches after `from` are [0,1250), [1250,2500), [2500,3750)
        // and [3750,5000).
        const int begin = from + static_cast<int>(static_cast<long long>(n) * part / threads);
        const int end = from + static_cast<int>(static_cast<long long>(n) * (part + 1) / threads);
        for (int row = begin; row < end; ++row)
            index.Add(rows.CellText(row, 0), counter.CountEntry(rows.CellText(row, 1), rows.CellText(row, 2)));
    };
    std::vector<std::thread> workers;
    for (unsigned part = 1; part < threads; ++part)
        workers.emplace_back(countStretch, part);
    // The calling thread counts the first stretch itself instead of idling while the workers run.
    countStretch(0);
    for (std::thread& worker : workers)
        worker.join();
    // Sums do not depend on order, so the result is the same for any number of threads.
    DayIndex index = std::move(parts[0]);
    for (unsigned part = 1; part < threads; ++part)
        index.Merge(parts[part]);
    return index;
}
