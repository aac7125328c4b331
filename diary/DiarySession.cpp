#include "diary/DiarySession.h"

#include <algorithm>

#include "diary/DiaryWrite.h"
#include "diary/EncryptionMark.h"
#include "diary/SealedFileCheck.h"
#include "diary/crypto/SealedDiaryStream.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Sha256.h"
#include "platform/io/TextFile.h"

namespace {

// The plain way rows get the text: each entry on top, bottom row first.
DiarySession::Loaded InsertEach(RowEditor& rows, std::string_view text)
{
    std::vector<DiaryEntryText> bottomFirst;
    DiarySession::Loaded loaded;
    loaded.read = ReadDiaryText(text, [&](DiaryEntryText& entry) { bottomFirst.push_back(std::move(entry)); });
    rows.BeginChanges();
    for (const DiaryEntryText& entry : bottomFirst)
        rows.InsertTop(entry.strDate, entry.strTitle, entry.strText);
    rows.EndChanges();
    return loaded;
}

// Control bytes no text file holds (NUL, and the others but tab, line
// ends, form feeds and the end mark) in the file's first 64 KiB.
bool LooksBinary(std::string_view bytes)
{
    for (const char c : bytes.substr(0, 1 << 16)) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\v' && b != '\f' && b != '\r' && b != 0x1a)
            return true;
    }
    return false;
}

std::vector<std::string> Texts(const std::vector<CString>& notices)
{
    std::vector<std::string> texts;
    for (const CString& notice : notices)
        texts.push_back(notice.str());
    return texts;
}

}  // namespace

DiarySession::DiarySession() : m_indexed(m_ownRows), m_rows(&m_indexed) {}

DiarySession::DiarySession(RowEditor& rows) : m_indexed(rows), m_rows(&m_indexed) {}

DiarySession::~DiarySession()
{
    // A command that did not save keeps a journal it took over (or made):
    // its edits are not in "vl.dat" yet. A window dropped without ending
    // its run (only a program can do that, never a crash) takes its own
    // journal with it, as the store does.
    if (m_bOpen && !m_bEnded && m_mode == Mode::Change)
        m_store->KeepJournal();
}

DiarySession::Unlocker DiarySession::UnlockWithPassphrases(PassphraseSource source)
{
    return [source = std::move(source)](std::string_view start) -> std::optional<DiaryUnlock> {
        std::optional<DiaryUnlock> last;
        for (int attempt = 1; attempt <= 3; ++attempt) {
            std::optional<Passphrase> passphrase = source ? source(attempt) : std::nullopt;
            if (!passphrase)
                return last;
            last = UnlockDiary(start, std::move(*passphrase));
            if (last->status != DiaryCodec::Status::WrongKey)
                break;
        }
        return last;
    };
}

bool DiarySession::MayMerge() const
{
    // Never while another Velmora has the folder (its save would undo the
    // merge), nor over a diary that could not be read.
    return !m_bUnreadable && (m_mode == Mode::Look || m_store->HoldsLock());
}

std::function<void(CTextOutStream&)> DiarySession::Writer()
{
    return [this](CTextOutStream& file) { WriteDiaryRows(*m_rows, file); };
}

DiarySession::Opening DiarySession::Open(Mode mode)
{
    Opening opening;
    m_mode = mode;
    // Made here, not before: a command changes into the diary's folder
    // first, and the store reads this computer's state from the folder.
    m_store = std::make_unique<CDiaryStore>(mode == Mode::Look ? CDiaryStore::Access::Look
                                                               : CDiaryStore::Access::Change);
    // A diary that was encrypted stays encrypted: a vl.dat that is not (a
    // damaged header, a file a sync tool left empty) or none at all is not
    // an empty plain diary, and is never replaced by one.
    const EncryptionMark mark = ReadEncryptionMark();
    if (mark.form == EncryptionMark::Form::Sealed && !mark.finishing && !IsSealedDiaryFile(kDiaryFile)) {
        RefuseUnsealed(opening);
        return opening;
    }
    // A look changes nothing: no vl.dat is made where there is none.
    if (mode == Mode::Look && !NameExists(kDiaryFile)) {
        m_bOpen = true;
        opening.ok = true;
        return opening;
    }
    if (IsSealedDiaryFile(kDiaryFile) && !Unlock(opening))
        return opening;

    if (mode != Mode::Look) {
        long holder = 0;
        if (!m_store->Lock(&holder)) {
            if (mode == Mode::Change) {
                opening.error = "the diary is open in Velmora";
                if (holder > 0)
                    opening.error += " (process " + std::to_string(holder) + ")";
                opening.error += "; quit it first, nothing was changed";
                return opening;
            }
            opening.otherHolder = holder;
        }
    }

    // A diary larger than the memory the program may take is left as it
    // is: reading it would end the program halfway.
    const DiaryMemory memory = DiaryMemoryFor(StampOfFile(kDiaryFile).size);
    CDiaryStore::DiaryFileText file;
    if (m_sealedRead) {
        file = std::move(*m_sealedRead);
        m_sealedRead.reset();
    } else if (memory.Fits()) {
        file = m_store->ReadDiary({.hashLater = static_cast<bool>(m_loader)});
    } else {
        opening.tooLarge = memory;
    }
    // A diary that exists but cannot be read whole must survive this run.
    m_bUnreadable = !memory.Fits() || (file.opened ? file.readError || file.status != DiaryCodec::Status::Ok
                                                   : NameExists(kDiaryFile));
    opening.unreadable = m_bUnreadable;
    if (m_bUnreadable && mode != Mode::Window) {
        if (!memory.Fits())
            opening.error = "vl.dat is too large for the memory Velmora may use (reading it would take about " +
                            std::to_string(memory.needed >> 20) + " MB, and " + std::to_string(memory.usable >> 20) +
                            " MB are usable now); nothing was changed";
        else if (!file.opened || file.readError)
            opening.error = "cannot read vl.dat in this folder";
        else
            opening.error = "vl.dat cannot be opened: " +
                            (file.detail.empty() ? std::string("it is not a diary this Velmora can read.") : file.detail);
        return opening;
    }
    if (!m_bUnreadable) {
        const bool hashWanted = file.hashPending;
        const bool binary = LooksBinary(file.bytes);
        const Loaded loaded =
            m_loader ? m_loader(std::move(file.bytes), hashWanted) : InsertEach(*m_rows, file.bytes);
        file.bytes.clear();
        file.bytes.shrink_to_fit();
        if (hashWanted)
            m_store->SetReadHash(loaded.textHash);
        m_store->SetUnderstood(loaded.read.understood);
        // Binary bytes that hold no entry (a damaged encrypted file, another
        // program's file) are not a diary with nothing in it: never shown as
        // one, never replaced.
        if (binary && loaded.read.entries == 0 && !loaded.read.understood) {
            m_bUnreadable = opening.unreadable = true;
            if (mode != Mode::Window) {
                opening.error = "vl.dat holds no diary that Velmora can read (it may be damaged, or another "
                                "program's file); nothing was changed";
                return opening;
            }
        }
    }
    MarkSaved();
    if (!m_bUnreadable)
        NoticeOlderOwnVersion(opening);
    if (mode == Mode::Window && (!MayWriteIn(FolderOf(ResolveLinks(kDiaryFile))) ||
                                 (NameExists(kDiaryFile) && !MayWrite(ResolveLinks(kDiaryFile)))))
        opening.cannotSave = true;

    m_bOpen = true;
    opening.ok = true;
    if (mark.finishing && !m_bUnreadable && mode != Mode::Look && m_store->HoldsLock())
        FinishChangeOfForm(mark, opening);
    if (!m_bUnreadable)
        ReplayLeftJournal(opening);
    if (MayMerge())
        TakeInOtherVersions(opening);
    return opening;
}

bool DiarySession::Unlock(Opening& opening)
{
    // An encrypted file is never empty: nothing read means it cannot be read.
    const std::string start = DiaryFileStart();
    if (start.empty()) {
        opening.error = "cannot read vl.dat in this folder";
        return false;
    }
    std::optional<DiaryUnlock> unlock;
    if (!SealedDiaryKdfSettings(start)) {
        // A header that does not parse (damaged, cut, another format
        // version) is told at once: there is no key to try a passphrase on.
        unlock = UnlockDiary(start, Passphrase());
    } else if (m_unlocker) {
        unlock = m_unlocker(start);
    }
    if (!unlock) {
        opening.cancelled = true;
        opening.error = "vl.dat is encrypted: a passphrase is needed (--passphrase-fd N, or a terminal)";
        return false;
    }
    if (unlock->status == DiaryCodec::Status::Ok) {
        // Every part of the file is opened before the lock is taken or a
        // leftover removed, so that a damaged or cut file changes nothing.
        // Where the diary fits in memory this is the read the run uses; a
        // larger one is only checked, a piece at a time.
        std::string problem;
        if (!DiaryMemoryFor(StampOfFile(kDiaryFile).size).Fits()) {
            problem = ProblemOfSealedFile(kDiaryFile, *unlock->codec);
        } else {
            m_store->SetCodec(unlock->codec);
            CDiaryStore::DiaryFileText file =
                m_store->ReadDiary({.hashLater = static_cast<bool>(m_loader), .keepOpen = true});
            if (!file.opened || file.readError)
                problem = "The file cannot be read.";
            else if (file.status != DiaryCodec::Status::Ok)
                problem = file.detail.empty() ? std::string("The file is damaged.") : file.detail;
            else
                m_sealedRead = std::move(file);
        }
        if (!problem.empty()) {
            unlock->status = DiaryCodec::Status::Damaged;
            unlock->detail = problem;
        }
    }
    if (unlock->status == DiaryCodec::Status::Ok) {
        m_store->SetCodec(unlock->codec);
        return true;
    }
    m_sealedRead.reset();
    if (unlock->codec)
        opening.newestBackupThatOpens = NewestBackupThatOpens(*unlock->codec);
    if (unlock->status == DiaryCodec::Status::WrongKey) {
        opening.error = "wrong passphrase";
    } else {
        opening.error = "vl.dat cannot be opened: " + unlock->detail;
        if (!opening.newestBackupThatOpens.empty())
            opening.error += " The newest backup that opens is " + opening.newestBackupThatOpens + ".";
    }
    opening.unopened = std::move(unlock);
    return false;
}

void DiarySession::RefuseUnsealed(Opening& opening)
{
    DiaryUnlock unlock;
    unlock.status = DiaryCodec::Status::Damaged;
    if (NameExists(kDiaryFile))
        unlock.detail = "This diary is encrypted (its backup folder says so), but vl.dat is not an encrypted diary: "
                        "it may be damaged, or a sync tool may have left it incomplete.";
    else
        unlock.detail = "vl.dat is missing, but this diary is encrypted (its backup folder says so).";
    opening.newestSealedBackup = NewestSealedBackup();
    opening.error = "vl.dat cannot be opened: " + unlock.detail;
    if (!opening.newestSealedBackup.empty())
        opening.error += " The newest encrypted backup is " + opening.newestSealedBackup + ".";
    opening.error += " Nothing was changed.";
    opening.unopened = std::move(unlock);
}

void DiarySession::NoteSealedForm()
{
    // A diary encrypted before the folder's mark existed gets it with its
    // first save here.
    if (!Encrypted() || m_bSealedFormNoted)
        return;
    const EncryptionMark mark = ReadEncryptionMark();
    if (mark.form != EncryptionMark::Form::Sealed)
        m_bSealedFormNoted = WriteEncryptionMark({.form = EncryptionMark::Form::Sealed, .finishing = false});
    else
        m_bSealedFormNoted = true;
}

void DiarySession::FinishChangeOfForm(const EncryptionMark& mark, Opening& opening)
{
    const EncryptionMark::Form form = Encrypted() ? EncryptionMark::Form::Sealed : EncryptionMark::Form::Plain;
    if (form != mark.form) {
        // Cut before vl.dat was written: nothing changed form.
        WriteEncryptionMark({.form = form, .finishing = false});
        return;
    }
    const CDiaryStore::RekeyReport report = m_store->FinishRekey();
    if (report.ok)
        opening.changeOfForm = ChangeOfForm{.encrypted = Encrypted(), .leftInOldForm = report.leftAlone};
}

void DiarySession::NoticeOlderOwnVersion(Opening& opening)
{
    const std::string& textHash = m_store->ReadTextHash();
    if (textHash.empty() || !m_store->Merging().WroteBeforeLatest(textHash))
        return;
    opening.olderOwnVersion = true;
    // The latest may still be in a copy the backup folder holds (a sync
    // tool's conflict copy, a backup of a later save): the newest few are
    // looked at, no more, as this is only told.
    constexpr int kCopiesLookedAt = 30;
    const std::string latest = m_store->Merging().LatestWritten();
    std::vector<std::string> names = DiaryCopiesNewestFirst();
    if (names.size() > kCopiesLookedAt)
        names.resize(kCopiesLookedAt);
    for (const std::string& name : names) {
        const std::string path = JoinPath(kBackupFolder, name);
        std::string bytes, text, detail;
        if (IsRegularFile(path) && StampOfFile(path).size < (std::int64_t{1} << 30) && ReadWholeFile(path, bytes) &&
            Codec().Open(bytes, text, detail) == DiaryCodec::Status::Ok && Sha256::Hex(Sha256::Of(text)) == latest) {
            opening.newerVersion = path;
            return;
        }
    }
}

std::string DiarySession::ChangeOfFormText(const Opening& opening)
{
    if (!opening.changeOfForm)
        return {};
    const ChangeOfForm& change = *opening.changeOfForm;
    std::string text;
    if (change.encrypted)
        text = "A change of this diary's encryption was cut short by the end of an earlier run. It was finished now: "
               "the copies in " +
               std::string(kBackupFolder) + " that were still plain are encrypted.";
    else if (!change.leftInOldForm.empty())
        text = "Decrypting this diary was cut short by the end of an earlier run: vl.dat is plain, but some copies "
               "in " +
               std::string(kBackupFolder) + " are still encrypted.";
    if (!change.leftInOldForm.empty()) {
        text += "\n\nThese copies could not be changed and are still in their old form (encrypted with another "
                "passphrase, or plain):";
        for (const std::string& name : change.leftInOldForm)
            text += "\n" + name;
    }
    return text;
}

std::string DiarySession::OlderVersionText(const Opening& opening)
{
    if (!opening.olderOwnVersion)
        return {};
    return "vl.dat is an older version than the one this computer last saved; the newer one is " +
           (opening.newerVersion.empty() ? std::string("in no file of this folder any more") : opening.newerVersion) +
           ".\n\nVelmora goes on with the older version. To go back to the newer one, copy it over vl.dat while "
           "Velmora is closed.";
}

void DiarySession::ReplayLeftJournal(Opening& opening)
{
    const std::vector<JournalEdit> edits = m_mode == Mode::Look
                                               ? m_store->PeekLeftJournal()
                                               : m_store->TakeOverLeftJournal(&opening.journalsAside);
    if (edits.empty())
        return;
    m_rows->BeginChanges();
    opening.recovered = ReplayEdits(edits, *m_rows);
    m_rows->EndChanges();
}

void DiarySession::TakeInOtherVersions(Opening& opening)
{
    if (FindOtherVersions().empty()) {
        if (m_mode != Mode::Look)
            m_store->Merging().AdoptRead();
        return;
    }
    VersionMergeOutcome outcome = MergeWaiting();
    if (outcome.taken.empty() && outcome.unreadable.empty() && outcome.notWhole.empty() && outcome.heldBack.empty())
        return;
    if (m_mode != Mode::Look) {
        // The merged diary is saved at once, before the copies go: a crash
        // in between merges them again, which changes nothing.
        std::vector<CString> notices;
        bool saved = true;
        if (outcome.changed) {
            saved = m_store->SaveNow(Writer(), &notices);
            if (saved) {
                MarkSaved();
                NoteSealedForm();
            }
        }
        for (std::string& text : Texts(notices))
            opening.notices.push_back(std::move(text));
        if (saved) {
            SetTakenAside(outcome.taken, opening.notices);
        } else if (m_mode == Mode::Change) {
            opening.ok = false;
            opening.error = "the other versions of the diary could not be merged: vl.dat could not be written: " +
                            m_store->SaveFailure().Text();
        }
    }
    opening.merged = std::move(outcome);
}

VersionMergeOutcome DiarySession::MergeWaiting()
{
    const auto merge = [&](bool allowManyRemovals) {
        return MergeWaitingVersions(RowsTopFirst(*m_rows), m_store->Codec(), m_store->Merging(), allowManyRemovals);
    };
    VersionMergeOutcome outcome = merge(false);
    if (!outcome.heldBack.empty() && m_removalApproval && m_removalApproval(outcome.heldBack))
        outcome = merge(true);
    m_bCopiesHeldBack = !outcome.heldBack.empty();
    // A copy that could not be read is told once a run, not at every merge.
    std::erase_if(outcome.unreadable, [&](const std::string& path) { return !m_toldUnreadable.insert(path).second; });
    if (m_mode == Mode::Look)
        return outcome;  // a look changes nothing: the rows are not ours to change
    // A copy that is no whole diary is never merged again: it goes aside.
    for (VersionMergeOutcome::NotWhole& copy : outcome.notWhole)
        SetMergedCopyAside(copy.copy, &copy.setAside, false);
    // What a merge takes out stays where no pruning of backups reaches.
    if (outcome.removed > 0) {
        outcome.keptBefore = m_store->KeepVersion("before-merge", Writer());
        if (outcome.keptBefore.empty()) {
            for (const OtherVersionFile& copy : outcome.taken)
                outcome.unreadable.push_back(copy.path);
            outcome.taken.clear();
            outcome.changed = false;
            outcome.added = outcome.removed = outcome.changedEntries = outcome.conflicts = 0;
        }
    }
    if (outcome.changed)
        ReplaceRows(*m_rows, outcome.rows);
    outcome.rows.clear();
    return outcome;
}

void DiarySession::SetTakenAside(const std::vector<OtherVersionFile>& taken, std::vector<std::string>& notSetAside)
{
    for (const OtherVersionFile& copy : taken) {
        if (!SetMergedCopyAside(copy, nullptr))
            notSetAside.push_back(copy.path + " was merged, but could not be moved into " + kBackupFolder +
                                  "; it will be merged again, which changes nothing.");
    }
    // What was read came from elsewhere: now that it is merged, it is what
    // the next merge is made against (not while a copy waits for an answer:
    // it grew from the base before).
    if (!m_bCopiesHeldBack)
        m_store->Merging().AdoptRead();
}

bool DiarySession::Record(const JournalEdit& edit)
{
    if (!m_bOpen || m_mode == Mode::Look)
        return false;
    return m_store->Record(edit);
}

bool DiarySession::Apply(const JournalEdit& edit)
{
    if (!m_bOpen || m_mode == Mode::Look || ReplayEdits({edit}, *m_rows) == 0)
        return false;
    return Record(edit);
}

DiarySession::TagRename DiarySession::RenameTag(std::string_view oldName, std::string_view newName)
{
    TagRename rename;
    rename.plan = PlanTagRename(*m_rows, oldName, newName);
    if (rename.plan.status == TagRenamePlan::Status::Ok && rename.plan.Entries() > 0)
        rename.recorded = Apply(rename.plan.edit);
    return rename;
}

std::vector<OtherVersionFile> DiarySession::MergeBeforeSave(Saving& saving)
{
    if (!m_bOpen || m_mode == Mode::Look || !MayMerge())
        return {};
    // Another program's vl.dat, put in place while this run had the diary,
    // is merged only when this run has changes to save: a run without
    // changes writes nothing, and the other version stands as it is.
    if (Changed() && m_store->DiskChanged()) {
        std::string read;
        const bool readKnown = m_store->TextAsRead(read);
        VersionMergeOutcome outcome = MergeChangedDiary(RowsTopFirst(*m_rows), kDiaryFile, readKnown ? &read : nullptr,
                                                        m_store->Codec(), m_store->Merging());
        // Too many removals unanswered, or no place to keep what goes: not
        // merged; the save keeps the other version as a conflict copy.
        const int before = m_rows->RowCount();
        bool mayMerge = outcome.unreadable.empty();
        if (mayMerge && RemovesTooMany(outcome.removed, before))
            mayMerge = m_removalApproval &&
                       m_removalApproval({{{kDiaryFile, ConflictCopyName{ConflictCopyName::Velmora, {}, kDiaryFile}}, outcome.removed, before}});
        if (mayMerge && outcome.removed > 0) {
            outcome.keptBefore = m_store->KeepVersion("before-merge", Writer());
            mayMerge = !outcome.keptBefore.empty();
        }
        std::string copy;
        if (mayMerge && m_store->AcceptDiskVersion(&copy)) {
            if (outcome.changed)
                ReplaceRows(*m_rows, outcome.rows);
            outcome.rows.clear();
            saving.outside = std::move(outcome);
            saving.outsideCopy = copy;
        }
    }
    if (FindOtherVersions().empty())
        return {};
    VersionMergeOutcome outcome = MergeWaiting();
    std::vector<OtherVersionFile> taken = outcome.taken;
    if (!outcome.taken.empty() || !outcome.unreadable.empty() || !outcome.notWhole.empty() ||
        !outcome.heldBack.empty())
        saving.waiting = std::move(outcome);
    return taken;
}

DiarySession::Saving DiarySession::End(Rescue rescue)
{
    Saving saving;
    if (!m_bOpen || m_bEnded || m_mode == Mode::Look)
        return saving;
    const std::vector<OtherVersionFile> taken = MergeBeforeSave(saving);
    CDiaryStore::SaveOptions options;
    options.changed = Changed();
    options.readable = !m_bUnreadable;
    options.rescue = rescue == Rescue::File && (m_rows->RowCount() > 0 || Changed());
    const CDiaryStore::SaveReport report = m_store->SaveRun(options, Writer());
    m_bEnded = true;
    saving.saved = report.saved;
    saving.failure = report.failure;
    saving.rescueFile = report.rescueFile;
    saving.notices = Texts(report.notices);
    if (report.saved) {
        MarkSaved();
        NoteSealedForm();
        SetTakenAside(taken, saving.notSetAside);
    }
    return saving;
}

DiarySession::Saving DiarySession::SaveNow()
{
    Saving saving;
    if (!m_bOpen || m_bEnded || m_mode == Mode::Look || !m_store->HoldsLock())
        return saving;
    const std::vector<OtherVersionFile> taken = MergeBeforeSave(saving);
    if (m_bUnreadable || !Changed())
        return saving;
    std::vector<CString> notices;
    saving.saved = m_store->SaveNow(Writer(), &notices);
    if (!saving.saved)
        saving.failure = m_store->SaveFailure();
    saving.notices = Texts(notices);
    if (saving.saved) {
        MarkSaved();
        NoteSealedForm();
        SetTakenAside(taken, saving.notSetAside);
    }
    return saving;
}

CDiaryStore::RekeyReport DiarySession::Rekey(std::shared_ptr<const DiaryCodec> codec)
{
    if (!m_bOpen || m_bEnded || m_mode == Mode::Look || m_bUnreadable) {
        CDiaryStore::RekeyReport report;
        report.error = "the diary was not opened for changing";
        return report;
    }
    CDiaryStore::RekeyReport report = m_store->Rekey(std::move(codec), Writer());
    if (report.ok)
        MarkSaved();  // vl.dat holds the rows as they are now
    return report;
}
