// Other versions of the diary in the window: the copies a sync tool (or
// Velmora) left beside vl.dat are merged at the start and before each save,
// and a vl.dat another program wrote meanwhile is merged before the save
// puts this run's in its place.
#include "app/DiaryDlg.h"
#include "diary/DiaryWrite.h"
#include "diary/VersionMerge.h"
#include "platform/io/TextFile.h"

std::vector<DiaryEntryText> CDiaryDlg::RowsTopFirst() const
{
    std::vector<DiaryEntryText> rows;
    const int n = m_list.GetItemCount();
    rows.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        rows.push_back({m_list.GetItemText(i, 0), m_list.GetItemText(i, 1), m_list.GetItemText(i, 2)});
    return rows;
}

void CDiaryDlg::ReplaceRows(const std::vector<DiaryEntryText>& rowsTopFirst)
{
    // The rows are positions: the texts go into the rows that are there,
    // the surplus is removed from the bottom or added at the top.
    m_list.SetRedraw(FALSE);
    const int n = static_cast<int>(rowsTopFirst.size());
    while (m_list.GetItemCount() > n)
        m_list.DeleteItem(m_list.GetItemCount() - 1);
    const int kept = m_list.GetItemCount();
    for (int i = n - kept - 1; i >= 0; --i)
        m_list.InsertItem(LVIF_TEXT | LVIF_IMAGE, 0, rowsTopFirst[static_cast<std::size_t>(i)].strDate, 0, 0, 0, 0);
    for (int i = 0; i < n; ++i) {
        const DiaryEntryText& row = rowsTopFirst[static_cast<std::size_t>(i)];
        if (m_list.GetItemTextView(i, 0) != row.strDate.view())
            m_list.SetItemText(i, 0, row.strDate);
        if (m_list.GetItemTextView(i, 1) != row.strTitle.view())
            m_list.SetItemText(i, 1, row.strTitle);
        if (m_list.GetItemTextView(i, 2) != row.strText.view())
            m_list.SetItemText(i, 2, row.strText);
    }
    m_list.SetRedraw(TRUE);
    AutoSizeColumns();
    RefreshEntryCount();
}

bool CDiaryDlg::SaveListNow(std::vector<CString>& notices)
{
    // Straight from the list, bottom row first: the fields keep what is
    // typed in them.
    const bool bSaved = m_store.SaveNow(
        [this](CTextOutStream& file) {
            DiaryWriter writer(file);
            for (int i = m_list.GetItemCount() - 1; i >= 0; --i)
                writer.Entry(m_list.GetItemText(i, 0), m_list.GetItemText(i, 1), m_list.GetItemText(i, 2));
        },
        &notices);
    if (bSaved)
        m_nLoadedVersion = m_list.GetModificationCount();
    return bSaved;
}

void CDiaryDlg::SetMergedCopiesAside(const std::vector<OtherVersionFile>& taken, std::vector<CString>& notices)
{
    for (const OtherVersionFile& copy : taken) {
        if (!SetMergedCopyAside(copy, nullptr))
            notices.push_back(CString(copy.path) + " was merged, but could not be moved into " + kBackupFolder +
                              "; it will be merged again, which changes nothing.");
    }
    // What was read came from elsewhere: now that it is merged, it is what
    // the next merge is made against.
    m_store.Merging().AdoptRead();
}

void CDiaryDlg::MergeAtStart()
{
    // Never while another Velmora has the folder: its save would undo it.
    if (!m_store.HoldsLock() || m_bDiaryUnreadable)
        return;
    if (FindOtherVersions().empty()) {
        m_store.Merging().AdoptRead();
        return;
    }
    VersionMergeOutcome outcome = MergeWaitingVersions(RowsTopFirst(), m_store.Codec(), m_store.Merging());
    if (outcome.taken.empty() && outcome.unreadable.empty())
        return;
    std::vector<CString> notices;
    if (outcome.changed)
        ReplaceRows(outcome.rows);
    outcome.rows.clear();
    // The merged diary is saved at once, before the copies go: a crash in
    // between merges them again, which changes nothing.
    if (!outcome.changed || SaveListNow(notices))
        SetMergedCopiesAside(outcome.taken, notices);
    Notify(CString(outcome.Message()));
    for (const CString& strNotice : notices)
        Notify(strNotice);
}

std::vector<OtherVersionFile> CDiaryDlg::MergeBeforeSave(std::vector<CString>& notices)
{
    if (!m_store.HoldsLock() || m_bDiaryUnreadable)
        return {};
    // An outside change stands when this run changed nothing.
    if (m_list.GetModificationCount() != m_nLoadedVersion && m_store.DiskChanged()) {
        std::string read;
        const bool readKnown = m_store.TextAsRead(read);
        VersionMergeOutcome outcome =
            MergeChangedDiary(RowsTopFirst(), kDiaryFile, readKnown ? &read : nullptr, m_store.Codec(), m_store.Merging());
        std::string copy;
        if (outcome.unreadable.empty() && m_store.AcceptDiskVersion(&copy)) {
            if (outcome.changed)
                ReplaceRows(outcome.rows);
            notices.push_back(CString(outcome.Message()) + "\n\nThe other version was kept as " + CString(copy) + ".");
        }
    }
    if (FindOtherVersions().empty())
        return {};
    VersionMergeOutcome outcome = MergeWaitingVersions(RowsTopFirst(), m_store.Codec(), m_store.Merging());
    if (outcome.changed)
        ReplaceRows(outcome.rows);
    if (!outcome.taken.empty() || !outcome.unreadable.empty())
        notices.push_back(CString(outcome.Message()));
    return std::move(outcome.taken);
}
