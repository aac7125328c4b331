// Ordering the list by a column: ascending by exact byte order, stable;
// a list that already stands ascending is reversed instead.
#include "app/DiaryDlg.h"

void CDiaryDlg::OnColumnClickList(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pNMListView = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    SortByColumn(pNMListView->iSubItem);
    if (m_list.GetItemCount() > 1)
        RecordEdit({JournalEdit::ColumnClick, 0, pNMListView->iSubItem, {}, {}, {}});
    *pResult = 0;
}

void CDiaryDlg::SortByColumn(int nColumn)
{
    UpdateData(TRUE);
    m_nEntries = m_list.GetItemCount();
    // The order is worked out on the list's own texts, then the texts are
    // moved by row exchanges: the rows keep their selection state. The
    // session's editor passes them on to the list.
    SortRowsByColumn(m_session.Editor(), nColumn);
    UpdateData(FALSE);
}
