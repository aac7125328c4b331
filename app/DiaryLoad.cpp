// Loading "vl.dat" at the speed of reading it (the session reads it, this
// puts it into the list): the list's rows point into
// the bytes read, nothing is copied; only rows added or changed later own
// their texts. The work that does not need the rows' order (the hash of the
// file, the cells' widths) runs on a second thread while the rows are made,
// and is done before the dialog is shown.
#include <algorithm>
#include <atomic>

#include "app/DiaryDlg.h"
#include "platform/ui/Translation.h"
#include "app/PassphraseDlg.h"
#include "diary/DiaryScan.h"
#include "platform/io/Sha256.h"
#include "platform/ui/ListBulkInsert.h"
#include "platform/ui/ProgressWindow.h"

namespace {

constexpr std::size_t kHashPiece = 1 << 20;

// The file's hash, worked out a piece at a time; bytes may be changed only
// once hashed.
class HashAhead {
public:
    HashAhead(std::string_view bytes, bool pending) : m_bytes(bytes), m_hashed(pending ? 0 : bytes.size()) {}
    void Run()
    {
        Sha256 hash;
        for (std::size_t at = m_hashed.load(std::memory_order_relaxed); at < m_bytes.size();) {
            const std::size_t piece = std::min(kHashPiece, m_bytes.size() - at);
            hash.Add(m_bytes.substr(at, piece));
            at += piece;
            m_hashed.store(at, std::memory_order_release);
            m_hashed.notify_all();
        }
        m_digest = hash.Digest();
    }
    // Waits until the bytes before `end` are hashed.
    void WaitFor(std::size_t end)
    {
        std::size_t hashed = m_hashed.load(std::memory_order_acquire);
        while (hashed < end) {
            m_hashed.wait(hashed, std::memory_order_acquire);
            hashed = m_hashed.load(std::memory_order_acquire);
        }
    }
    const std::string& Digest() const { return m_digest; }

private:
    std::string_view m_bytes;
    std::atomic<std::size_t> m_hashed;
    std::string m_digest;
};

}  // namespace

DiarySession::Loaded CDiaryDlg::InsertEntriesRead(std::string&& text, bool bHashWanted)
{
    // A large diary takes a while: the user sees how far it has come.
    CProgressWindow progress("Velmora", "Reading vl.dat");
    const auto nSize = static_cast<std::int64_t>(text.size());
    const auto buffer = std::make_shared<std::string>(std::move(text));
    char* const bytes = buffer->data();
    HashAhead hash(*buffer, bHashWanted);
    DiarySession::Loaded loaded;
    {
        ListBulkInsert rows(m_list, buffer, [&hash] { hash.Run(); });
        // Each entry goes on top, as InsertRowFromFields would put it from
        // the fields; its text's line breaks are turned where it lies, once
        // the hash has passed it.
        loaded.read = ScanDiaryText(
            *buffer,
            [&](const DiaryEntryView& entry) {
                // (A group without a TITLE or TEXT line has no view there.)
                const auto end = [bytes](std::string_view cell) {
                    return cell.data() ? static_cast<std::size_t>(cell.data() - bytes) + cell.size() : 0;
                };
                hash.WaitFor(std::max({end(entry.date), end(entry.title), end(entry.text)}));
                std::string_view cells[3] = {entry.date, entry.title, entry.text};
                if (!entry.text.empty()) {
                    char* textAt = bytes + (entry.text.data() - bytes);
                    cells[2] = std::string_view(textAt, TurnLineBreaksInPlace(textAt, entry.text.size()));
                }
                rows.AddTop(cells);
            },
            [&](std::size_t offset) { progress.Update(static_cast<std::int64_t>(offset), nSize); });
        rows.Finish();
    }
    if (bHashWanted)
        loaded.textHash = hash.Digest();
    if (loaded.read.entries > 0) {
        // Where the last entry passed through the fields would leave them.
        UpdateData(TRUE);
        AutoSizeColumns();
        RefreshEntryCount();
    }
    return loaded;
}

void CDiaryDlg::LoadDiary()
{
    UpdateData(TRUE);
    // An encrypted diary asks for its passphrase before anything in the
    // folder is touched; a wrong one is asked for again.
    m_session.SetUnlocker([this](std::string_view) {
        return AskDiaryPassphrase(this, AfxTr("CDiaryDlg", "vl.dat in this folder is encrypted."));
    });
    m_session.SetLoader(
        [this](std::string&& text, bool bHashWanted) { return InsertEntriesRead(std::move(text), bHashWanted); });
    // A merge that would take out many entries waits for the user's answer.
    m_session.SetRemovalApproval([this](const std::vector<VersionMergeOutcome::HeldBack>& copies) {
        CString strQuestion;
        for (const VersionMergeOutcome::HeldBack& copy : copies)
            strQuestion += AfxArgs(AfxTr("CDiaryDlg", "Merging %1 would remove %2 of the %3 entries of your diary."),
                                   {CString(copy.copy.path), CString(std::to_string(copy.removed)),
                                    CString(std::to_string(copy.entriesBefore))}) +
                           "\n\n";
        strQuestion += AfxTr("CDiaryDlg", "Merge and remove them? If you do, the diary as it is now is kept in "
                                          "vl-backups/; if you do not, nothing is merged and nothing removed.");
        return MessageBox(strQuestion, "Velmora", MB_YESNO | MB_ICONQUESTION) == IDYES;
    });
    // At the start, a replay or a merge reaches the view as one reset.
    m_listRows.SetViewReset(true);
    const DiarySession::Opening opening = m_session.Open(DiarySession::Mode::Window);
    m_listRows.SetViewReset(false);
    ClearFields();
    UpdateData(FALSE);
    TellOpening(opening);
    StartCountingDays();
}
