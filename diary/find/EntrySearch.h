// One search of a query over the rows of a list, made in slices so that it
// never holds up typing: it finds the first match at or below a start row
// (wrapping round to the top) and goes on to count every match. It reads
// the rows through a function each time it runs and keeps only row numbers;
// when the rows change, the caller starts a new search.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "diary/find/EntryQuery.h"

struct EntryFields {
    std::string_view date;
    std::string_view title;
    std::string_view text;
};

class EntrySearch {
public:
    using Rows = std::function<EntryFields(int row)>;
    using Deadline = std::chrono::steady_clock::time_point;

    // `threads` look at rows at once while Run runs (the caller's thread is
    // one of them); `rows` must then be safe to call from all of them.
    explicit EntrySearch(int threads = 1) : m_threads(threads < 1 ? 1 : threads) {}

    // Starts over: `query` over rows [0, rowCount) from `startRow` down.
    void Start(EntryQuery query, int rowCount, int startRow);
    // Starts over with a query that Narrows the one of this search, which
    // is complete: only the rows it matched are looked at, and when the
    // query Continues it, only for the word being typed, each from where
    // the shorter word was found.
    // False (nothing done) when that does not hold.
    bool Narrow(EntryQuery query, int startRow);
    // Looks at rows until all are done or `deadline` has passed, in slices
    // of about a few milliseconds (always at least one). With `untilFirst`,
    // also stops after the slice that found the first match. True when the
    // search is complete.
    bool Run(const Rows& rows, Deadline deadline, bool untilFirst = false);
    // Runs to the end.
    void Finish(const Rows& rows) { Run(rows, Deadline::max()); }

    const EntryQuery& Query() const { return m_query; }
    bool Complete() const { return m_complete; }
    // The first match at or below the start row, wrapping round; -1 while
    // none has been found (when complete: there is none).
    int First() const { return m_first; }
    // The matches found so far; all of them when complete.
    int Count() const
    {
        return static_cast<int>(m_complete ? m_matches.size() : m_below.size() + m_above.size());
    }
    // Memory the search holds, in bytes.
    std::size_t MemoryBytes() const;
    // Once complete: the matching rows, top first.
    const std::vector<int>& Matches() const { return m_matches; }
    // Once complete: the next match below `row` (from the top after the
    // last), the previous one above it (from the bottom before the first),
    // -1 when nothing matches.
    int After(int row) const;
    int Before(int row) const;
    // Once complete: 1 for the first match, 2 for the second, ...; 0 when
    // `row` does not match.
    int Ordinal(int row) const;

private:
    void Begin(EntryQuery query, int rowCount, int startRow, bool allRows);
    // Looks at the next `count` rows (or candidates), split between the threads.
    void Slice(const Rows& rows, std::size_t count);
    int RowAt(std::size_t offset) const;
    std::size_t IndexAt(std::size_t offset) const;

    int m_threads;
    double m_rowsPerMs = 0;  // as measured over the slices so far
    EntryQuery m_query;
    int m_rowCount = 0;
    int m_startRow = 0;
    struct Hit {
        int row;
        std::uint32_t place;  // packed
    };
    std::vector<int> m_candidates;  // empty with m_allRows
    // A place packed in 32 bits: the field in the top two, the offset below.
    static std::uint32_t Pack(EntryQuery::Place place);
    static EntryQuery::Place Unpack(std::uint32_t packed);
    std::vector<std::uint32_t> m_candidatePlaces;
    bool m_allRows = true;
    std::size_t m_total = 0;       // rows or candidates to look at
    std::size_t m_done = 0;        // of them, counted from the start row on
    std::size_t m_startIndex = 0;  // where the start row is among them
    std::vector<Hit> m_below;      // matches from the start row down
    std::vector<Hit> m_above;      // matches above the start row
    std::vector<int> m_matches;
    std::vector<std::uint32_t> m_places;  // for each match, where the term being typed begins
    int m_first = -1;
    bool m_complete = true;
};
