// The diary file "vl.dat" in the window: the session reads it at the start
// (LoadDiary), records each edit, and writes it at the end (SaveDiary) or
// when the desktop asks before a logout.
#include "app/DiaryDlg.h"
#include "platform/ui/Translation.h"

#include "app/TagsPanel.h"

void CDiaryDlg::SaveDiary()
{
    m_list.SetRedraw(FALSE);
    ClearFields();
    UpdateData(TRUE);
    const DiarySession::Saving saving = m_session.End(DiarySession::Rescue::File);
    if (!saving.saved)
        MessageBox(AfxTr("CDiaryDlg", "Save to File"), AfxTr("CDiaryDlg", "Error Writing File"), MB_OK);
    m_list.SetRedraw(TRUE);
    m_list.Invalidate(TRUE);
    ClearFields();
    UpdateData(FALSE);
    TellSaving(saving);
}

BOOL CDiaryDlg::OnQueryEndSession()
{
    // The logout may yet be cancelled: vl.dat is written as the end would
    // write it, straight from the list (the fields keep what is typed in
    // them), and the run goes on with a new journal for the saved version.
    // A save that fails is left to the end, which tells it; the journal
    // still holds every edit.
    TellSaving(m_session.SaveNow());
    RefreshGlance();  // other versions may have been merged
    return TRUE;
}

void CDiaryDlg::RecordEdit(const JournalEdit& edit)
{
    RefreshGlance();
    if (!m_session.Record(edit))
        TellNotRecorded();
    // An open Tags window counts the list again.
    if (m_pTags)
        m_pTags->ListEdited();
}

void CDiaryDlg::TellNotRecorded()
{
    // Where saving is known to be impossible, the user has been told already.
    if (m_bCannotSave)
        return;
    const WriteFailure& failure = m_session.RecordFailure();
    const CString why = failure.Known() ? CString(": " + failure.Text()) : CString("");
    Notify(AfxArgs(AfxTr("CDiaryDlg", "Velmora cannot record your changes in its journal beside vl.dat%1.\n\nThey "
                                      "will be saved when you quit, but would be lost if Velmora stopped before that."),
                   {why}));
}

void CDiaryDlg::Notify(const CString& strText)
{
    MessageBox(strText, "Velmora", MB_OK | MB_ICONEXCLAMATION);
}
