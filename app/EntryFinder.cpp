#include "app/EntryFinder.h"

#include <algorithm>
#include <thread>

#include "platform/ui/CListCtrl.h"
#include "platform/ui/Translation.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// What a letter typed may cost before its key is done with: the match
// found by then is selected at once, the rest is counted between keys.
constexpr auto kSelectBudget = 20ms;
constexpr auto kCountSlice = 8ms;

int SearchThreads()
{
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

}  // namespace

CEntryFinder::CEntryFinder(CWnd* pOwner, CListCtrl& list)
    : m_list(list), m_window(pOwner), m_search(SearchThreads())
{
    m_window.SetFallbackPlace(&m_list);  // over the list when the window fills the screen
    m_window.onChange = [this] { QueryChanged(); };
    m_window.onNext = [this] { FindNext(); };
    m_window.onPrevious = [this] { FindPrevious(); };
    m_window.onClose = [this] { Closed(); };
    m_list.SetChangeHandler([this] { ListChanged(); });
}

CEntryFinder::~CEntryFinder()
{
    m_list.SetChangeHandler(nullptr);
}

EntrySearch::Rows CEntryFinder::Rows() const
{
    // Read where the list keeps the texts; safe from the search's threads
    // while this thread waits for them.
    const CListCtrl* list = &m_list;
    return [list](int row) {
        return EntryFields{list->GetItemTextView(row, 0), list->GetItemTextView(row, 1), list->GetItemTextView(row, 2)};
    };
}

bool CEntryFinder::Stale() const
{
    return m_version != m_list.GetModificationCount();
}

void CEntryFinder::Open()
{
    m_window.Open();
    if (m_query.Empty())
        return;
    // Back after a close: the marks again, and a count of the rows as they are now.
    m_list.SetHighlighter([query = m_query](std::string_view cell) { return query.Highlights(cell); });
    if (Stale() || !m_search.Complete())
        StartSearch(std::max(m_list.GetSelectionMark(), 0), false);
    else
        ShowStatus();
}

void CEntryFinder::FindText(const CString& query)
{
    Open();
    if (m_window.GetText() != query)
        m_window.SetText(query);  // the search follows, as for a typed query
}

void CEntryFinder::Closed()
{
    m_counting.Stop();
    m_list.SetHighlighter(nullptr);
}

void CEntryFinder::QueryChanged()
{
    m_query = EntryQuery::Parse(m_window.GetText().view(), m_window.GetMatchCase() != FALSE);
    if (m_query.Empty()) {
        m_counting.Stop();
        m_list.SetHighlighter(nullptr);
        m_search.Start(m_query, 0, 0);
        ShowStatus();
        return;
    }
    m_list.SetHighlighter([query = m_query](std::string_view cell) { return query.Highlights(cell); });
    StartSearch(std::max(m_list.GetSelectionMark(), 0), true);
}

void CEntryFinder::StartSearch(int startRow, bool select)
{
    // One more letter typed: only what the shorter query matched can match.
    const bool narrowed = !Stale() && m_search.Narrow(m_query, startRow);
    m_version = m_list.GetModificationCount();
    if (!narrowed)
        m_search.Start(m_query, m_list.GetItemCount(), startRow);
    m_selectFirst = select;
    m_markAtStart = m_list.GetSelectionMark();
    m_search.Run(Rows(), Clock::now() + kSelectBudget, select);
    AfterRun();
    if (m_search.Complete())
        m_counting.Stop();
    else
        m_counting.Start([this] { return CountSlice(); });
}

bool CEntryFinder::CountSlice()
{
    if (Stale()) {
        StartSearch(std::max(m_list.GetSelectionMark(), 0), false);
        return m_search.Complete();
    }
    m_search.Run(Rows(), Clock::now() + kCountSlice);
    AfterRun();
    return m_search.Complete();
}

void CEntryFinder::AfterRun()
{
    // The first match is selected only if the user has not picked a row
    // meanwhile.
    if (m_selectFirst && m_search.First() >= 0) {
        m_selectFirst = false;
        if (m_list.GetSelectionMark() == m_markAtStart)
            Select(m_search.First());
    }
    ShowStatus();
}

void CEntryFinder::ListChanged()
{
    if (!m_window.IsOpen() || m_query.Empty())
        return;
    if (Stale())
        StartSearch(std::max(m_list.GetSelectionMark(), 0), false);
    else
        ShowStatus();  // another row selected
}

void CEntryFinder::Step(int direction)
{
    if (m_query.Empty()) {
        Open();
        return;
    }
    if (Stale())
        StartSearch(std::max(m_list.GetSelectionMark(), 0), false);
    const int mark = m_list.GetSelectionMark();
    int row;
    if (m_search.Complete())
        row = direction > 0 ? m_search.After(mark) : m_search.Before(mark);
    else
        row = Scan(mark, direction);
    if (row >= 0)
        Select(row);
    ShowStatus();
}

int CEntryFinder::Scan(int from, int direction) const
{
    // The count is not done yet: look from the selected row on, to the
    // first match, wrapping round.
    const int n = m_list.GetItemCount();
    const EntrySearch::Rows rows = Rows();
    int row = from < 0 ? (direction > 0 ? -1 : 0) : from;
    for (int k = 0; k < n; ++k) {
        row = direction > 0 ? (row + 1) % n : (row - 1 + n) % n;
        const EntryFields fields = rows(row);
        if (m_query.Matches(fields.date, fields.title, fields.text))
            return row;
    }
    return -1;
}

void CEntryFinder::Select(int row)
{
    // As a keyboard move selects: the row shown selected, which is the
    // selection mark, scrolled into view; nothing is copied.
    m_list.SetSelectionMark(row);
    m_list.EnsureVisible(row, FALSE);
}

void CEntryFinder::ShowStatus()
{
    CString status;
    if (m_query.Empty()) {
        status = "";
    } else if (!m_search.Complete()) {
        status = AfxTr("FindWindow", "Searching...");
    } else if (m_search.Count() == 0) {
        status = AfxTr("FindWindow", "No entries match");
    } else if (const int ordinal = m_search.Ordinal(m_list.GetSelectionMark())) {
        status = AfxArgs(AfxTr("FindWindow", "%1 of %n entries", "%1 of %n entry", m_search.Count()),
                         {CString(std::to_string(ordinal))});
    } else {
        status = AfxTr("FindWindow", "%n entries match", "%n entry matches", m_search.Count());
    }
    m_window.SetStatus(status);
}
