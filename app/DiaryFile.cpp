// The diary file "vl.dat": a CREATOR line, then one DATE/TITLE/TEXT group per
// entry, bottom row first, groups separated by an empty line, CR LF line ends.
// Beside it, the store keeps what makes every version recoverable.
#include "app/DiaryDlg.h"
#include "diary/DiaryRead.h"
#include "diary/DiaryWrite.h"
#include "diary/DiaryLimits.h"
#include "platform/ui/ProgressWindow.h"
#include "platform/io/TextFile.h"

void CDiaryDlg::SaveDiary()
{
    // Whether this run changed the list, asked before the rows are turned
    // for writing (turning them is no change).
    std::vector<CString> notices;
    const std::vector<OtherVersionFile> taken = MergeBeforeSave(notices);
    const bool bChanged = m_list.GetModificationCount() != m_nLoadedVersion;
    ReverseRows();
    m_list.SetRedraw(FALSE);
    ClearFields();
    UpdateData(TRUE);

    const bool bAnything = m_list.GetItemCount() > 0 || bChanged;
    const CDiaryStore::SaveReport report =
        m_store.SaveRun(bChanged, !m_bDiaryUnreadable, bAnything, [this](CTextOutStream& file) { WriteDiaryRows(file); });
    if (!report.saved)
        MessageBox("Save to File", "Error Writing File", MB_OK);
    if (report.saved) {
        SetMergedCopiesAside(taken, notices);
    }
    notices.insert(notices.end(), report.notices.begin(), report.notices.end());

    ReverseRows();
    m_list.SetRedraw(TRUE);
    m_list.Invalidate(TRUE);
    ClearFields();
    UpdateData(FALSE);
    for (const CString& strNotice : notices)
        Notify(strNotice);
}

BOOL CDiaryDlg::OnQueryEndSession()
{
    // The logout may yet be cancelled: vl.dat is written as the end would
    // write it, straight from the list (the fields keep what is typed in
    // them), and the run goes on with a new journal for the saved version.
    // A save that fails is left to the end, which tells it; the journal
    // still holds every edit.
    std::vector<CString> notices;
    const std::vector<OtherVersionFile> taken = MergeBeforeSave(notices);
    if (!m_bDiaryUnreadable && m_list.GetModificationCount() != m_nLoadedVersion && SaveListNow(notices))
        SetMergedCopiesAside(taken, notices);
    for (const CString& strNotice : notices)
        Notify(strNotice);
    return TRUE;
}

void CDiaryDlg::WriteDiaryRows(CTextOutStream& file)
{
    // Every row passes through the field record on its way to the file.
    DiaryWriter writer(file);
    const int n = m_list.GetItemCount();
    for (int i = 0; i < n; ++i) {
        CopyRowToFields(i);
        writer.Entry(m_strDate, m_strTitle, m_strText);
        ClearFields();
    }
}

void CDiaryDlg::LoadDiary()
{
    UpdateData(TRUE);
    // A diary larger than the memory the program may take is left as it
    // is: reading it would end the program halfway.
    const DiaryMemory memory = DiaryMemoryFor(StampOfFile(kDiaryFile).size);
    CDiaryStore::DiaryFileText file;
    if (m_encryptedRead) {
        file = std::move(*m_encryptedRead);
        m_encryptedRead.reset();
    } else if (memory.Fits()) {
        file = m_store.ReadDiary(true);
    } else {
        m_diaryTooLarge = memory;
    }
    // A diary that exists but cannot be read whole must survive this run.
    m_bDiaryUnreadable = !memory.Fits() || (file.opened ? file.readError || file.status != DiaryCodec::Status::Ok
                                                        : NameExists(kDiaryFile));
    if (file.opened && file.status == DiaryCodec::Status::Ok) {
        // A large diary takes a while: the user sees how far it has come.
        CProgressWindow progress("Velmora", "Reading vl.dat");
        const auto nFileSize = static_cast<std::int64_t>(file.bytes.size());
        const DiaryReadResult result = InsertEntriesRead(
            std::move(file), [&](std::size_t offset) { progress.Update(static_cast<std::int64_t>(offset), nFileSize); });
        m_store.SetUnderstood(result.understood);
    }
    ClearFields();
    UpdateData(FALSE);
    m_nLoadedVersion = m_list.GetModificationCount();
}
