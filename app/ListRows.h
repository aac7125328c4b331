// The list control's rows as the diary core edits them: the session's
// load, replay and merges and the column sort work on the list through this.
#pragma once

#include "diary/RowEditor.h"
#include "platform/ui/CListCtrl.h"

class ListRows : public RowEditor {
public:
    explicit ListRows(CListCtrl& list) : m_list(list) {}

    int RowCount() const override { return m_list.GetItemCount(); }
    std::string_view CellText(int row, int column) const override { return m_list.GetItemTextView(row, column); }
    void InsertTop(const CString& strDate, const CString& strTitle, const CString& strText) override
    {
        m_list.InsertItem(LVIF_TEXT | LVIF_IMAGE, 0, strDate, 0, 0, 0, 0);
        m_list.SetItemText(0, 1, strTitle);
        m_list.SetItemText(0, 2, strText);
    }
    bool SetRow(int row, const CString& strDate, const CString& strTitle, const CString& strText) override
    {
        if (row < 0 || row >= m_list.GetItemCount())
            return false;
        m_list.SetItemText(row, 0, strDate);
        m_list.SetItemText(row, 1, strTitle);
        m_list.SetItemText(row, 2, strText);
        return true;
    }
    bool RemoveRow(int row) override { return m_list.DeleteItem(row); }
    // Only texts move: the rows keep their selection and focus state.
    void ExchangeRows(int rowA, int rowB) override { m_list.SwapItemTexts(rowA, rowB); }
    // At the start (`SetViewReset`), many changes reach the view as one
    // reset; later the list only stops drawing, so the selection stays.
    void BeginChanges() override
    {
        if (m_bReset)
            m_list.BeginBulkChange();
        else
            m_list.SetRedraw(FALSE);
    }
    void EndChanges() override
    {
        if (m_bReset) {
            m_list.EndBulkChange();
        } else {
            m_list.SetRedraw(TRUE);
            m_list.Invalidate(TRUE);
        }
    }
    long long Modifications() const override { return m_list.GetModificationCount(); }
    void SetViewReset(bool bReset) { m_bReset = bReset; }

private:
    CListCtrl& m_list;
    bool m_bReset = false;
};
