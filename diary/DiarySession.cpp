#include "diary/DiarySession.h"

#include "diary/DiaryRead.h"
#include "diary/DiaryUnlock.h"
#include "diary/VersionMerge.h"
#include "diary/DiaryWrite.h"
#include "platform/io/TextFile.h"

DiarySession::~DiarySession()
{
    // A run that did not save keeps a journal it took over: its edits are
    // not in "vl.dat" yet.
    if (m_bOpen && !m_bEnded)
        m_store.KeepJournal();
}

bool DiarySession::Open(Mode mode, std::string& error)
{
    m_mode = mode;
    if (mode == Mode::Change) {
        long holder = 0;
        if (!m_store.Lock(&holder)) {
            error = "the diary is open in Velmora";
            if (holder > 0)
                error += " (process " + std::to_string(holder) + ")";
            error += "; quit it first, nothing was changed";
            return false;
        }
    }
    if (IsSealedDiaryFile(kDiaryFile) && !Unlock(error))
        return false;
    const CDiaryStore::DiaryFileText file = m_store.ReadDiary();
    if (!file.opened || file.readError) {
        error = "cannot read vl.dat in this folder";
        return false;
    }
    if (file.status != DiaryCodec::Status::Ok) {
        error = "vl.dat cannot be opened: " +
                (file.detail.empty() ? std::string("it is not a diary this Velmora can read.") : file.detail);
        const std::string backup = NewestBackupThatOpens(m_store.Codec());
        if (m_store.Codec().Seals() && !backup.empty())
            error += " The newest backup that opens is " + backup + ".";
        return false;
    }
    std::vector<DiaryEntryText> bottomFirst;
    const DiaryReadResult read =
        ReadDiaryText(file.bytes, [&](DiaryEntryText& entry) { bottomFirst.push_back(std::move(entry)); });
    m_store.SetUnderstood(read.understood);
    for (auto it = bottomFirst.begin(); it != bottomFirst.end(); ++it)
        m_rows.InsertTop(it->strDate, it->strTitle, it->strText);
    bottomFirst.clear();

    std::vector<std::string> keptAside;
    const std::vector<JournalEdit> edits =
        mode == Mode::Change ? m_store.TakeOverLeftJournal(&keptAside) : m_store.PeekLeftJournal();
    if (!edits.empty()) {
        const int applied = ReplayEdits(edits, m_rows);
        m_notes.push_back("the last run of Velmora did not end properly: " + std::to_string(applied) +
                          (applied == 1 ? " change was" : " changes were") +
                          (mode == Mode::Change ? " recovered" : " taken into account (not saved)"));
    }
    for (const std::string& aside : keptAside)
        m_notes.push_back("changes left by an earlier run that do not belong to this vl.dat were kept as " + aside);
    m_bOpen = true;
    return TakeInOtherVersions(error);
}

bool DiarySession::TakeInOtherVersions(std::string& error)
{
    if (FindOtherVersions().empty()) {
        if (m_mode == Mode::Change)
            m_store.Merging().AdoptRead();
        return true;
    }
    VersionMergeOutcome outcome = MergeWaitingVersions(m_rows.ToVector(), m_store.Codec(), m_store.Merging());
    if (outcome.changed)
        m_rows = DiaryRows(outcome.rows);
    outcome.rows.clear();
    m_bMerged = !outcome.taken.empty();
    if (m_mode == Mode::Look) {
        if (m_bMerged)
            m_notes.push_back(outcome.Message() +
                              " (Not saved: start Velmora or run velmora merge to take them in for good.)");
        return true;
    }
    // The merged diary is saved at once, before the copies go: a crash in
    // between merges them again, which changes nothing.
    std::vector<CString> notices;
    if (outcome.changed &&
        !m_store.SaveNow([this](CTextOutStream& file) { WriteDiaryRows(m_rows, file); }, &notices)) {
        error = "the other versions of the diary could not be merged: vl.dat could not be saved";
        return false;
    }
    for (const CString& notice : notices)
        m_notes.push_back(notice.str());
    SetTakenAside(outcome.taken, m_notes);
    m_notes.push_back(outcome.Message());
    return true;
}

void DiarySession::SetTakenAside(const std::vector<OtherVersionFile>& taken, std::vector<std::string>& notes)
{
    for (const OtherVersionFile& copy : taken) {
        std::string aside;
        if (!SetMergedCopyAside(copy, &aside))
            notes.push_back(copy.path + " was merged but could not be moved into " + kBackupFolder);
    }
    // What was read came from elsewhere: once it is merged, it is the base.
    m_store.Merging().AdoptRead();
}

bool DiarySession::Unlock(std::string& error)
{
    // An encrypted file is never empty: nothing read means it cannot be read.
    const std::string start = DiaryFileStart();
    if (start.empty()) {
        error = "cannot read vl.dat in this folder";
        return false;
    }
    for (int attempt = 1; attempt <= 3; ++attempt) {
        std::optional<Passphrase> passphrase = m_passphrase ? m_passphrase(attempt) : std::nullopt;
        if (!passphrase) {
            error = attempt == 1 ? "vl.dat is encrypted: a passphrase is needed (--passphrase-fd N, or a terminal)"
                                 : "wrong passphrase";
            return false;
        }
        DiaryUnlock unlock = UnlockDiary(start, std::move(*passphrase));
        switch (unlock.status) {
        case DiaryCodec::Status::Ok:
            m_store.SetCodec(unlock.codec);
            return true;
        case DiaryCodec::Status::WrongKey:
            error = "wrong passphrase";
            continue;
        default: {
            error = "vl.dat cannot be opened: " + unlock.detail;
            const std::string backup = unlock.codec ? NewestBackupThatOpens(*unlock.codec) : std::string();
            if (!backup.empty())
                error += " The newest backup that opens is " + backup + ".";
            return false;
        }
        }
    }
    return false;
}

bool DiarySession::Rekey(std::shared_ptr<const DiaryCodec> codec, std::string& error, std::vector<std::string>& notes)
{
    if (!m_bOpen || m_mode != Mode::Change) {
        error = "the diary was not opened for changing";
        return false;
    }
    const CDiaryStore::RekeyReport report =
        m_store.Rekey(std::move(codec), [this](CTextOutStream& file) { WriteDiaryRows(m_rows, file); });
    if (!report.ok) {
        error = report.error;
        return false;
    }
    if (!report.preserved.empty())
        notes.push_back("vl.dat held lines Velmora does not understand; the file as it was is kept as " +
                        report.preserved);
    for (const std::string& name : report.leftAlone)
        notes.push_back(name + " could not be rewritten (it does not open with the diary's key) and was left as it is");
    return true;
}

bool DiarySession::Save(std::string& error, std::vector<std::string>& notes)
{
    if (!m_bOpen || m_mode != Mode::Change) {
        error = "the diary was not opened for changing";
        return false;
    }
    // Another program's vl.dat, put in place while this ran, and versions a
    // sync tool left meanwhile are merged first.
    if (m_store.DiskChanged()) {
        std::string read;
        const bool readKnown = m_store.TextAsRead(read);
        VersionMergeOutcome outcome =
            MergeChangedDiary(m_rows.ToVector(), kDiaryFile, readKnown ? &read : nullptr, m_store.Codec(), m_store.Merging());
        std::string copy;
        if (outcome.unreadable.empty() && m_store.AcceptDiskVersion(&copy)) {
            if (outcome.changed)
                m_rows = DiaryRows(outcome.rows);
            notes.push_back(outcome.Message() + " The other version was kept as " + copy + ".");
        }
    }
    std::vector<OtherVersionFile> taken;
    if (!FindOtherVersions().empty()) {
        VersionMergeOutcome outcome = MergeWaitingVersions(m_rows.ToVector(), m_store.Codec(), m_store.Merging());
        if (outcome.changed)
            m_rows = DiaryRows(outcome.rows);
        if (!outcome.taken.empty())
            notes.push_back(outcome.Message());
        taken = std::move(outcome.taken);
    }
    // Nothing is rescued elsewhere: the command's input is still the user's,
    // and a journal taken over stays beside "vl.dat".
    const CDiaryStore::SaveReport report =
        m_store.SaveRun(true, true, false, [this](CTextOutStream& file) { WriteDiaryRows(m_rows, file); });
    m_bEnded = true;
    for (const CString& notice : report.notices)
        notes.push_back(notice.str());
    if (!report.saved) {
        error = "vl.dat could not be saved (is the disk full, or the folder read-only?); it was left as it was";
        return false;
    }
    SetTakenAside(taken, notes);
    return true;
}
