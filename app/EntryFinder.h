// Find in the main dialog: the find window, the search as the user types,
// Next and Previous, the count of matches and the marks in the list. It
// selects the row it finds the way a keyboard move does (the row shown
// selected is the selection mark; nothing is copied into the fields) and
// changes nothing else: no text, no order, nothing of the diary or journal.
#pragma once

#include "diary/find/EntrySearch.h"
#include "platform/ui/FindWindow.h"
#include "platform/ui/IdleTask.h"

class CListCtrl;
class CWnd;

class CEntryFinder {
public:
    CEntryFinder(CWnd* pOwner, CListCtrl& list);
    ~CEntryFinder();
    CEntryFinder(const CEntryFinder&) = delete;
    CEntryFinder& operator=(const CEntryFinder&) = delete;

    // Ctrl+F and the system menu: opens the find window.
    void Open();
    // Opens the find window on `query` and searches for it as if typed
    // there (the Tags window's way to find the entries of its tags).
    void FindText(const CString& query);
    // Next (F3) and Previous (Shift+F3), wrapping round; with nothing to
    // look for yet, they open the find window.
    void FindNext() { Step(+1); }
    void FindPrevious() { Step(-1); }

    CFindWindow& Window() { return m_window; }
    // What the search holds now (row numbers and places), in bytes.
    std::size_t SearchMemory() const { return m_search.MemoryBytes(); }

private:
    void QueryChanged();
    void Closed();
    void ListChanged();
    // A search from `startRow` down; with `select`, its first match is
    // selected as soon as it is found.
    void StartSearch(int startRow, bool select);
    void AfterRun();
    bool CountSlice();
    void Step(int direction);
    int Scan(int from, int direction) const;
    void Select(int row);
    void ShowStatus();
    bool Stale() const;
    EntrySearch::Rows Rows() const;

    CListCtrl& m_list;
    CFindWindow m_window;
    CIdleTask m_counting;
    EntryQuery m_query;
    EntrySearch m_search;
    long long m_version = -1;  // the list's modification count the search started at
    bool m_selectFirst = false;
    int m_markAtStart = -1;
};
