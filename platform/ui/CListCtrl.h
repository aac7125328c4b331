// CListCtrl: the list control in report view. A row index that names no row
// reads as an empty text; setting or deleting it changes nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/CWnd.h"

class ListView;

class CHeaderCtrl {
public:
    explicit CHeaderCtrl(const ListView* pView) : m_pView(pView) {}
    int GetItemCount() const;

private:
    const ListView* m_pView;
};

class CListCtrl : public CWnd {
public:
    CListCtrl() = default;

    int GetItemCount() const;
    // Inserts a row at nItem (past the end: at the end) with the Date cell's
    // text; returns its index. Image, state and item data are not kept.
    int InsertItem(UINT nMask, int nItem, const CString& text, UINT nState, UINT nStateMask, int nImage,
                   LPARAM lParam);
    int InsertItem(int nItem, const CString& text);
    BOOL SetItemText(int nItem, int nSubItem, const CString& text);
    CString GetItemText(int nItem, int nSubItem) const;
    // The same without a copy, for reading many cells in a row; valid until
    // that row changes.
    std::string_view GetItemTextView(int nItem, int nSubItem) const;
    // Exchanges all texts of two rows; the rows keep their selection and
    // focus state. FALSE when either index names no row.
    BOOL SwapItemTexts(int nItemA, int nItemB);
    BOOL DeleteItem(int nItem);
    // Grows with every change to the rows (insertion, deletion, a text set
    // or exchanged), so a caller can tell whether anything changed.
    long long GetModificationCount() const;
    int GetSelectionMark() const;
    int SetSelectionMark(int iIndex);

    int InsertColumn(int nCol, const CString& heading, int nFormat = LVCFMT_LEFT, int nWidth = -1, int nSubItem = -1);
    int GetColumnWidth(int nCol) const;
    // nWidth: pixels, LVSCW_AUTOSIZE (widest cell) or LVSCW_AUTOSIZE_USEHEADER
    // (heading; the last column reaches the right edge).
    BOOL SetColumnWidth(int nCol, int nWidth);
    // Replaces the extended styles; LVS_EX_FULLROWSELECT is the one known.
    void SetExtendedStyle(unsigned dwNewStyle);
    CHeaderCtrl* GetHeaderCtrl();

    void SetRedraw(BOOL bRedraw = TRUE);
    void Invalidate(BOOL bErase = TRUE);
    // Scrolls the list, if need be, until row nItem is shown.
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);

    // Keeps an index of the rows by the texts of their first nColumns cells,
    // so that HasItemWithKey is a look-up, not a pass over the rows.
    void SetKeyColumns(int nColumns);
    // Whether some row's first cells are exactly `key`, byte for byte (one
    // text for each key column).
    BOOL HasItemWithKey(std::initializer_list<std::string_view> key) const;
    // Insertions and deletions between BeginBulkChange and EndBulkChange
    // reach the view as one reset of the list instead of row by row (a
    // journal's replay at start); the selection goes.
    void BeginBulkChange();
    void EndBulkChange();

    // Marks in the cells what `highlighter` finds in a cell's text, as
    // [begin, end) byte ranges; an empty function marks nothing.
    using Highlighter = std::function<std::vector<std::pair<std::size_t, std::size_t>>(std::string_view)>;
    void SetHighlighter(Highlighter highlighter);
    // `handler` runs once after a run of changes to the rows (insertions,
    // deletions, texts set or exchanged) or to the selection, on a later
    // turn of the event loop.
    void SetChangeHandler(std::function<void()> handler);

    void Attach(QWidget* pWidget, CWnd* pParent) override;
    void Detach() override;
    ListView* View() const { return m_pView; }

private:
    ListView* m_pView = nullptr;
    CHeaderCtrl m_header{nullptr};
};
