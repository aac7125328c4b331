// Start and edits: replaying the journal of a run that did not end
// properly, telling what is already known to be wrong, and recording each
// change to the rows as it happens.
#include "app/DiaryDlg.h"
#include "app/ListRows.h"
#include "platform/io/FileSystem.h"
#include "platform/ui/MessageBox.h"

// Every warning about the start and about edits goes through this one exclamation box, titled with
// the program's name.
void CDiaryDlg::Notify(const CString& strText)
{
    MessageBox(strText, "Velmora", MB_OK | MB_ICONEXCLAMATION);
}

void CDiaryDlg::RecoverEdits()
{
    std::vector<std::string> keptAside;
    const std::vector<JournalEdit> edits = m_store.TakeOverLeftJournal(&keptAside);
    // Set while the journal's own edits are applied, so RecordEdit returns at once instead of
    // writing them into the journal again. It is cleared straight after the replay.
    m_bReplaying = true;
    ListRows rows(m_list);
    // The view hears of a replay once, not of each row inserted or removed.
    if (!edits.empty())
        m_list.BeginBulkChange();
    // The number told to the user is the one ReplayEdits returns, not the size of the journal.
    // When it is 1, the text reads "change was" instead of "changes were".
    const int nApplied = ReplayEdits(edits, rows);
    if (!edits.empty())
        m_list.EndBulkChange();
    m_bReplaying = false;
    // Column widths, the count and the message follow only when the journal gave something back.
    // An empty journal leaves the start silent.
    if (!edits.empty()) {
        AutoSizeColumns();
        RefreshEntryCount();
        CString strText;
        strText.Format("The last run of Velmora did not end properly.\n\n%d %s recovered and will be saved when "
                       "you quit.",
                       nApplied, nApplied == 1 ? "change was" : "changes were");
        Notify(strText);
    }
    // Each journal set aside gets its own box, naming the file it was kept as. These boxes come
    // after the recovery message.
    for (const std::string& strAside : keptAside)
        Notify("Velmora found changes left by an earlier run that do not belong to this vl.dat, so they were not "
               "applied.\n\nThey were kept as " +
               CString(strAside) + ".");
}

void CDiaryDlg::WarnAtStart(bool bAlone, long nOtherPid)
{
    // The other-instance warning may come first. After it comes at most one diary warning: too
    // large is checked before unreadable, and unreadable before read-only.
    if (!bAlone) {
        CString strText = "This diary is already open in another Velmora";
        // The process number is added only when it is positive.
        if (nOtherPid > 0) {
            CString strPid;
            strPid.Format(" (process %ld)", nOtherPid);
            strText += strPid;
        }
        Notify(strText + ".\n\nYou can go on: whichever Velmora quits last keeps the other's version of vl.dat as "
                         "a conflict copy in " +
               CString(kBackupFolder) + ".");
    }
    // Shifting right by 20 turns bytes into whole megabytes, rounded down: 3,500,000 bytes shows
    // as 3 MB.
    if (m_diaryTooLarge.needed > 0) {
        CString strText;
        strText.Format("vl.dat in this folder is too large for Velmora to read: reading it would take about %lld MB "
                       "of memory, and Velmora may use %lld MB now.\n\nThe diary is shown empty, and vl.dat will not "
                       "be changed. Quit, and start Velmora again when more memory is free (or with a smaller vl.dat).",
                       static_cast<long long>(m_diaryTooLarge.needed >> 20),
                       static_cast<long long>(m_diaryTooLarge.usable >> 20));
        Notify(strText);
    } else if (m_bDiaryUnreadable) {
        Notify("Velmora cannot read vl.dat in this folder.\n\nThe diary is shown empty, and vl.dat will not be "
               "changed. Quit, make sure vl.dat is a file you may read, and start Velmora again.");
    } else if (!MayWriteIn(FolderOf(ResolveLinks(kDiaryFile))) ||
               (NameExists(kDiaryFile) && !MayWrite(ResolveLinks(kDiaryFile)))) {
        // Set only here. From now on RecordEdit stays silent when the journal cannot be written,
        // since the user has just been told.
        m_bCannotSave = true;
        Notify("Velmora cannot save vl.dat here: the file or its folder is read-only.\n\nChanges you make are "
               "written to a rescue file when you quit, and vl.dat stays as it is. To save here, make vl.dat and "
               "its folder writable.");
    }
}

void CDiaryDlg::RecordEdit(const JournalEdit& edit)
{
    // Replayed edits came from the journal already.
    if (m_bReplaying)
        return;
    // Where saving is known to be impossible, the user has been told already.
    if (!m_store.Record(edit) && !m_bCannotSave)
        Notify("Velmora cannot record your changes in its journal beside vl.dat.\n\nThey will be saved when you "
               "quit, but would be lost if Velmora stopped before that.");
}
