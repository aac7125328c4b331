// The editing commands: Add, Update, Remove and the click on a row.
#include "app/DiaryDlg.h"
#include "platform/ui/Translation.h"
#include "platform/ui/MessageBox.h"

void CDiaryDlg::OnAdd()
{
    UpdateData(TRUE);
    AddEntry();
    UpdateData(FALSE);
}

void CDiaryDlg::AddEntry()
{
    UpdateData(TRUE);
    if (m_strDate.IsEmpty()) {
        MessageBox(AfxTr("CDiaryDlg", "No Date Set.\r\nNo entry added.\r\nPlease add a date."), AfxTr("CDiaryDlg", "Error"),
                   MB_OK);
        return;
    }
    if (IsDuplicateEntry()) {
        if (AfxMessageBox(AfxTr("CDiaryDlg", "This entry is already in the list.\r\nDo you really want to add this item?"),
                          MB_YESNO, 0) != IDYES)
            return;
    }
    // Through the session's editor: the diary's day index follows the list.
    m_session.Editor().InsertTop(m_strDate, m_strTitle, m_strText);
    RecordEdit({JournalEdit::Add, 0, 0, m_strDate, m_strTitle, m_strText});
    AutoSizeColumns();
    RefreshEntryCount();
}

BOOL CDiaryDlg::IsDuplicateEntry()
{
    // A duplicate has the same date and the same title, as exact bytes.
    UpdateData(TRUE);
    m_nEntries = m_list.GetItemCount();
    // A look-up in the list's index of dates and titles, not a pass over
    // the rows.
    return m_list.HasItemWithKey({m_strDate.view(), m_strTitle.view()});
}

void CDiaryDlg::OnUpdate()
{
    UpdateData(TRUE);
    UpdateEntry();
    UpdateData(FALSE);
}

void CDiaryDlg::UpdateEntry()
{
    UpdateData(TRUE);
    if (!m_strDate.IsEmpty()) {
        const int nRow = m_list.GetSelectionMark();
        if (m_session.Editor().SetRow(nRow, m_strDate, m_strTitle, m_strText))
            RecordEdit({JournalEdit::Update, nRow, 0, m_strDate, m_strTitle, m_strText});
    }
    AutoSizeColumns();
    ClearFields();
}

void CDiaryDlg::OnRemove()
{
    UpdateData(TRUE);
    RemoveEntry();
    UpdateData(FALSE);
}

void CDiaryDlg::RemoveEntry()
{
    const int nRow = m_list.GetSelectionMark();
    if (m_session.Editor().RemoveRow(nRow))
        RecordEdit({JournalEdit::Remove, nRow, 0, {}, {}, {}});
    AutoSizeColumns();
    RefreshEntryCount();
}

void CDiaryDlg::OnClickList(NMHDR*, LRESULT* pResult)
{
    CopyRowToFields(m_list.GetSelectionMark());
    *pResult = 0;
}
