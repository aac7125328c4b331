// One run of the diary of the working folder, for every front end (the
// window and the command line): open (lock, unlock an encrypted diary,
// read, replay a journal left behind, merge the versions waiting), record
// each edit, merge before a save, save, set merged copies aside, rekey,
// end. It works on the front end's rows through RowEditor and reports what
// happened as data; each front end words it (the window in its boxes, the
// command line on standard error).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "diary/DiaryLimits.h"
#include "diary/DiaryRead.h"
#include "diary/DiaryRows.h"
#include "diary/DiaryStore.h"
#include "diary/EncryptionMark.h"
#include "diary/DiaryUnlock.h"
#include "diary/OtherVersions.h"
#include "diary/VersionMerge.h"
#include "diary/crypto/Passphrase.h"
#include "diary/tags/TagRename.h"
#include "diary/stats/IndexedRows.h"

class DiarySession {
public:
    enum class Mode {
        // Reads; the edits of a journal a run that did not end properly
        // left are applied to the rows in memory. No file is changed or
        // made, no lock taken.
        Look,
        // A command that changes the diary: refused while a Velmora holds
        // the folder's lock; a diary that cannot be read is an error.
        Change,
        // The window: a lock another Velmora holds is told, not refused; a
        // diary that cannot be read is shown empty and never replaced.
        Window,
    };

    // Rows of its own (the command line's).
    DiarySession();
    // The front end's rows (the window's list); they must outlive the session.
    explicit DiarySession(RowEditor& rows);
    ~DiarySession();
    DiarySession(const DiarySession&) = delete;
    DiarySession& operator=(const DiarySession&) = delete;

    // How an encrypted diary is unlocked: given the file's first bytes, the
    // unlock (Ok, or what the file is when it cannot be unlocked); nullopt
    // when the user gave none (Cancel, no passphrase).
    using Unlocker = std::function<std::optional<DiaryUnlock>(std::string_view fileStart)>;
    void SetUnlocker(Unlocker unlocker) { m_unlocker = std::move(unlocker); }
    // Passphrases asked in turn (attempt 1, 2, 3), each checked against the
    // file; nullopt when there is none.
    using PassphraseSource = std::function<std::optional<Passphrase>(int attempt)>;
    static Unlocker UnlockWithPassphrases(PassphraseSource source);

    // How the diary's text reaches the rows. The default inserts each entry
    // on top, bottom row first; the window puts all rows in at once.
    struct Loaded {
        DiaryReadResult read;
        std::string textHash;  // the text's SHA-256, worked out when asked for
    };
    using Loader = std::function<Loaded(std::string&& text, bool hashWanted)>;
    void SetLoader(Loader loader) { m_loader = std::move(loader); }

    // Asked when merging other versions would remove more entries than a
    // merge may without asking (see RemovesTooMany); true merges them. None
    // set: such copies are held back, and say so.
    using RemovalApproval = std::function<bool(const std::vector<VersionMergeOutcome::HeldBack>& copies)>;
    void SetRemovalApproval(RemovalApproval approval) { m_removalApproval = std::move(approval); }

    // An encrypt, a new passphrase or a decrypt a crash cut short after
    // vl.dat had its new form, finished at the next opening: the copies in
    // the backup folder (and plain rescue files) sealed with the diary's key.
    struct ChangeOfForm {
        bool encrypted = false;                  // the form the diary is in now
        std::vector<std::string> leftInOldForm;  // copies that could not be changed
    };
    // What the opening found, for the front end to word.
    struct Opening {
        bool ok = false;                      // false: nothing in the folder was changed
        std::string error;                    // when !ok, one plain line
        bool cancelled = false;               // no passphrase was given
        std::optional<DiaryUnlock> unopened;  // an encrypted diary that could not be opened
        std::string newestBackupThatOpens;    // for `unopened`
        std::string newestSealedBackup;       // for `unopened`: a vl.dat of an encrypted diary that is not
        long otherHolder = -1;                // Window: the pid of the Velmora holding the lock (0: unknown)
        DiaryMemory tooLarge;                 // `needed` > 0: vl.dat too large to read
        bool unreadable = false;              // vl.dat is there but could not be read (Window: shown empty)
        bool cannotSave = false;              // Window: vl.dat or its folder is read-only
        int recovered = -1;                   // edits of a left journal replayed (-1: no journal)
        std::vector<std::string> journalsAside;
        std::optional<VersionMergeOutcome> merged;  // the versions waiting, taken in
        std::vector<std::string> notices;           // what saving the merge had to say, in order
        std::optional<ChangeOfForm> changeOfForm;   // an encrypt, passwd or decrypt cut short, finished
        // vl.dat is a version this computer saved before its latest (put
        // back from a backup): the latest is `newerVersion`, when a copy in
        // the backup folder still holds it.
        bool olderOwnVersion = false;
        std::string newerVersion;
    };
    Opening Open(Mode mode);
    // What the opening has to tell of these, in paragraphs (the window's
    // box; the command line makes it one line); empty when nothing.
    static std::string ChangeOfFormText(const Opening& opening);
    static std::string OlderVersionText(const Opening& opening);

    bool IsOpen() const { return m_bOpen; }
    bool Encrypted() const { return m_store && m_store->Codec().Seals(); }
    const DiaryCodec& Codec() const { return m_store->Codec(); }
    // Whether vl.dat could not be read at the start (it is never replaced then).
    bool Unreadable() const { return m_bUnreadable; }
    // The rows of its own (the session made without rows of the front end's).
    DiaryRows& Rows() { return m_ownRows; }
    // The rows as every edit of the run should reach them (the day index
    // follows what passes here).
    RowEditor& Editor() { return *m_rows; }
    // The entries and words of each day, up to date with the rows.
    const DayIndex& Days() { return m_indexed.Index(); }
    int DaysFullCounts() const { return m_indexed.FullCounts(); }
    // Counts up to `rows` more rows of the index beforehand (a window's
    // idle time); true once it is whole.
    bool CountDaysSome(int rows) { return m_indexed.CountSome(rows); }
    bool DaysReady() const { return m_indexed.IndexReady(); }

    // An edit the front end made to its rows: recorded in the journal
    // before the handler returns. False when it could not be recorded (the
    // first failure of a run only).
    bool Record(const JournalEdit& edit);
    // Why the last edit could not be recorded: the step and its errno.
    const WriteFailure& RecordFailure() const { return m_store->RecordFailure(); }
    // Makes the edit on the rows and records it (the command line's way;
    // rows it changes straight away are saved too, unrecorded).
    bool Apply(const JournalEdit& edit);
    // Renames the tag `oldName` to `newName` (each with or without its "#")
    // in every title and text, merging it into a tag of that name when there
    // is one: made on the rows as one edit and journaled as one record. The
    // plan says what was done (nothing when a name is no tag or no entry
    // changes); `recorded` is false when the journal could not take it.
    struct TagRename {
        TagRenamePlan plan;
        bool recorded = false;
    };
    TagRename RenameTag(std::string_view oldName, std::string_view newName);
    // Whether the rows changed since "vl.dat" was read or last saved.
    bool Changed() const { return m_rows->Modifications() != m_savedModifications; }

    // What a save reports.
    struct Saving {
        bool saved = false;
        std::string rescueFile;                      // where the rows went when not saved
        std::optional<VersionMergeOutcome> outside;  // a vl.dat another program put in place, merged
        std::string outsideCopy;                     // where that version was kept
        std::optional<VersionMergeOutcome> waiting;  // other versions waiting, merged
        std::vector<std::string> notSetAside;        // merged copies that could not be moved
        std::vector<std::string> notices;            // what the store had to say, in order
        WriteFailure failure;                        // why vl.dat was not written
    };
    enum class Rescue {
        None,  // a failed save leaves the rows to the caller (and the journal)
        File,  // a failed save writes the rows to a rescue file too
    };
    // The end of the run: other versions merged in, the rows put in place of
    // "vl.dat" when they changed, the journal removed once they are safe
    // (kept when not), the lock released.
    Saving End(Rescue rescue);
    // A save while the run goes on (the desktop's logout request): other
    // versions merged, the rows saved when changed; the journal starts anew.
    Saving SaveNow();

    // Puts the diary and every copy of it under `codec` (encrypting it, a
    // new passphrase, decrypting it); see CDiaryStore::Rekey.
    CDiaryStore::RekeyReport Rekey(std::shared_ptr<const DiaryCodec> codec);

private:
    bool Unlock(Opening& opening);
    void RefuseUnsealed(Opening& opening);
    void FinishChangeOfForm(const EncryptionMark& mark, Opening& opening);
    void NoticeOlderOwnVersion(Opening& opening);
    void NoteSealedForm();
    void ReplayLeftJournal(Opening& opening);
    void TakeInOtherVersions(Opening& opening);
    // The versions waiting, merged into the rows: copies that are no whole
    // diary set aside, the diary as it was kept before entries go.
    VersionMergeOutcome MergeWaiting();
    // Before a save: another program's vl.dat and the versions waiting.
    std::vector<OtherVersionFile> MergeBeforeSave(Saving& saving);
    void SetTakenAside(const std::vector<OtherVersionFile>& taken, std::vector<std::string>& notSetAside);
    std::function<void(CTextOutStream&)> Writer();
    bool MayMerge() const;
    void MarkSaved() { m_savedModifications = m_rows->Modifications(); }

    DiaryRows m_ownRows;
    IndexedRows m_indexed;  // the rows, the front end's or its own
    RowEditor* m_rows;
    std::unique_ptr<CDiaryStore> m_store;  // made at Open, in the diary's folder
    Unlocker m_unlocker;
    Loader m_loader;
    RemovalApproval m_removalApproval;
    Mode m_mode = Mode::Look;
    std::optional<CDiaryStore::DiaryFileText> m_sealedRead;
    bool m_bOpen = false;
    bool m_bEnded = false;
    bool m_bUnreadable = false;
    bool m_bSealedFormNoted = false;         // the folder's mark says the diary is encrypted
    bool m_bCopiesHeldBack = false;          // a copy waits for the answer to its removals
    std::set<std::string> m_toldUnreadable;  // copies that could not be read, told already
    long long m_savedModifications = 0;      // the rows' count when they were read or saved
};
