// What Velmora keeps beside "vl.dat" so that no version of the diary is
// lost: a lock that tells a second Velmora in the folder, the identity of
// the diary as read, a journal that makes every edit durable at once,
// backups of replaced versions, and copies of versions that would be lost
// otherwise (changed by another program, not fully understood).
//
// The names, all in the working folder:
//   vl.dat.lock          held while a Velmora has the folder's diary open
//   vl.dat.journal[-N]   the edits of a running Velmora (removed when it saves)
//   vl-backups/          replaced versions (newest 10), conflict and
//                        preserved copies (never pruned), set-aside journals
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <functional>

#include "platform/io/AppendFile.h"
#include "platform/io/CString.h"
#include "diary/DiaryCodec.h"
#include "diary/DiaryFiles.h"
#include "diary/DiaryFormat.h"
#include "diary/EditJournal.h"
#include "diary/MergeBase.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LockFile.h"
#include "platform/io/Sha256.h"
#include "platform/io/WholeFile.h"

class CTextInStream;
class CTextOutStream;

// "vl-<stamp>.dat" or "vl-<stamp>-<n>.dat": a backup a save made (not a
// conflict, preserved or merged copy).
bool IsBackupName(const std::string& name);

class CDiaryStore {
public:
    enum class Access {
        Look,    // a look at the diary: makes nothing in the folder or elsewhere
        Change,  // a run that may change the diary
    };
    explicit CDiaryStore(Access access = Access::Change);
    ~CDiaryStore();
    CDiaryStore(const CDiaryStore&) = delete;
    CDiaryStore& operator=(const CDiaryStore&) = delete;

    // ---- start ------------------------------------------------------------
    // Takes the folder's lock. False when another running Velmora holds it;
    // pHolderPid then names it (0 when unknown). Holding it, removes the
    // temporary files that saves killed part-way left beside "vl.dat".
    bool Lock(long* pHolderPid);
    // How the diary's files hold its text (plain unless set).
    void SetCodec(std::shared_ptr<const DiaryCodec> codec) { m_codec = std::move(codec); }
    const DiaryCodec& Codec() const { return *m_codec; }

    // Reads "vl.dat" whole (a missing one is made, empty); its size and hash
    // become the base of this run's journal, its stamp what the save checks.
    // `bytes` of the result hold the diary's text, as the codec opened it.
    struct DiaryFileText : WholeFile {
        DiaryCodec::Status status = DiaryCodec::Status::Ok;
        std::string detail;  // what the codec says of a file it cannot open
        // The hash of `bytes` is the caller's to work out (see below).
        bool hashPending = false;
    };
    struct ReadOptions {
        // The hash of the text read is left to the caller, who works it out
        // beside other work and hands it over with SetReadHash before the
        // journal is used (an encrypted file's own hash is worked out here,
        // beside its opening).
        bool hashLater = false;
        // The file stays open for reading the version read again, as when
        // the lock is held (a read made before taking it).
        bool keepOpen = false;
    };
    DiaryFileText ReadDiary(const ReadOptions& options);
    DiaryFileText ReadDiary() { return ReadDiary(ReadOptions{}); }
    // The SHA-256 digest of the bytes ReadDiary gave with hashPending.
    void SetReadHash(const std::string& sha256);
    // Whether the writer would give back the file read (else a preserved
    // copy is kept before it is first replaced).
    void SetUnderstood(bool bUnderstood) { m_bUnderstood = bUnderstood; }
    bool Understood() const { return m_bUnderstood; }

    // Journals that Velmoras which did not end properly left behind. The
    // newest whose base is the "vl.dat" just read is returned for replaying
    // (and becomes this run's journal); the others are moved into the backup
    // folder, their new names in pKeptAside.
    std::vector<JournalEdit> TakeOverLeftJournal(std::vector<std::string>* pKeptAside);
    // The edits of the journal that TakeOverLeftJournal would replay, for a
    // look at the diary that changes no file.
    std::vector<JournalEdit> PeekLeftJournal() const;

    // ---- edits --------------------------------------------------------------
    // Appends the edit to this run's journal and makes it durable, after
    // the edits whose records failed before (kept until they are recorded).
    // A journal whose end holds part of a record that could not be cut off
    // goes on in a new file. False when it could not be recorded (the first
    // failure of a run only).
    bool Record(const JournalEdit& edit);
    bool JournalFailed() const { return m_bJournalFailed; }
    // Why the last record could not be made durable.
    const WriteFailure& RecordFailure() const { return m_recordFailure; }

    // ---- other versions -------------------------------------------------------
    bool HoldsLock() const { return m_lock.Held(); }
    // This computer's merge base and the version this run read (held only
    // by the run that holds the folder's lock).
    MergeBase& Merging() { return m_mergeBase; }
    // The SHA-256 of the text of the "vl.dat" read (empty before).
    const std::string& ReadTextHash() const { return m_textHash; }
    // Whether another program put another "vl.dat" in place since this run
    // read (or last wrote) it.
    bool DiskChanged() const;
    // That version has been merged into the rows: a copy of it is kept
    // (vl-backups/...-conflict-merged.dat, named in `copyName`) and the save
    // replaces it without keeping it as a conflict copy again.
    bool AcceptDiskVersion(std::string* copyName);
    // The text of "vl.dat" as this run read it (kept open, so another
    // version put in its place does not take it away); false when it is not
    // the same any more.
    bool TextAsRead(std::string& text) const;

    // ---- end ------------------------------------------------------------------
    // Hashes what the writer writes, to see whether it changes anything.
    void WatchOutput(CTextOutStream& file);
    // Puts the written diary in place of "vl.dat", keeping what would be
    // lost: the version replaced (a backup), a version another program wrote
    // meanwhile (a conflict copy), a version not fully understood (a
    // preserved copy). Writes nothing when the bytes equal those read, and
    // leaves another program's version alone then. A backup that cannot be
    // kept does not stop the save; pNotices then says so, once a run.
    // pNotices gets what the user should be told. False when the file was
    // not replaced. After it, the saved file is the one the store knows.
    bool Replace(CTextOutStream& file, std::vector<CString>* pNotices);
    // Writes the rows in place of "vl.dat" now and goes on with the run (a
    // new journal for the saved version); false when "vl.dat" was left as it
    // was (the journal then still holds every edit).
    bool SaveNow(const std::function<void(CTextOutStream&)>& writeRows, std::vector<CString>* pNotices);
    // Why the last save left "vl.dat" as it was: the step and its errno.
    const WriteFailure& SaveFailure() const { return m_saveFailure; }
    // A save while the run goes on (the session manager's request): the
    // journal's edits are saved, so it goes; the next edit starts a new one
    // on the saved version.
    void GoOnAfterSave();
    // A run that ended with its diary saved: the journal goes.
    void EndRun();
    // A run whose diary could not be saved: the journal stays for the next
    // start.
    void KeepJournal();
    // Writes the rows into the backup folder as "vl-<stamp>-<label>.dat",
    // sealed as every copy of the diary, where pruning never reaches (the
    // diary as it was before a merge took entries out). The name, or empty
    // when it could not be written.
    std::string KeepVersion(const std::string& label, const std::function<void(CTextOutStream&)>& writeRows);
    const std::string& JournalName() const { return m_journal.Name(); }

    // The end of a run: writes the rows (`writeRows`, the file's order)
    // in place of "vl.dat" when they changed (or always when `changed` is
    // unknown), then ends the run: the journal goes once the diary is safe.
    // When that fails, the journal stays and, with `rescue`, the rows go to
    // a rescue file. A "vl.dat" that could not be read at start is never
    // replaced by what was shown.
    struct SaveOptions {
        bool changed = true;   // the rows may differ from the file read
        bool readable = true;  // false: "vl.dat" could not be read at start
        bool rescue = false;   // a failed save writes the rows to a rescue file
    };
    struct SaveReport {
        bool saved = false;
        std::string rescueFile;        // where the rows went when not saved
        std::vector<CString> notices;  // what the user should be told, in order
        WriteFailure failure;          // why vl.dat was not written
    };
    SaveReport SaveRun(const SaveOptions& options, const std::function<void(CTextOutStream&)>& writeRows);

    // Puts the diary under another codec: encrypting it, a new passphrase,
    // or decrypting it. "vl.dat" is written at once from `writeRows` (the
    // rows as they stand) with the new codec, then every other file of the
    // diary that holds its text is rewritten with it: backups, conflict,
    // preserved and merged copies, this computer's merge base, journals set
    // aside. Each is replaced atomically and durably, so the old form of a
    // file goes only once its new form is on disk; a file that does not
    // open with the old codec (nor the new one, as after a rekey cut short)
    // is left as it is and named. A "vl.dat" with lines the writer would
    // drop is first kept as a preserved copy (as a save keeps it), which is
    // then rewritten with the rest. The run's journal starts afresh. Needs
    // the folder's lock, and a "vl.dat" that is still the one read.
    struct RekeyReport {
        bool ok = false;
        std::string error;                   // when !ok: nothing was changed
        int rewritten = 0;                   // copies in the backup folder
        std::vector<std::string> leftAlone;  // copies that could not be rewritten
        std::string preserved;               // a copy kept of a "vl.dat" not fully understood
    };
    RekeyReport Rekey(std::shared_ptr<const DiaryCodec> codec, const std::function<void(CTextOutStream&)>& writeRows);
    // A change of form cut short by a crash, "vl.dat" already in its new
    // form: copies in the backup folder (and rescue files) still plain are
    // sealed with the diary's codec; those that cannot be (under another
    // passphrase, or sealed while the diary is plain now) are named. The
    // folder's mark then says the form the diary is in. Needs the lock.
    RekeyReport FinishRekey();

    // The rescue file for a diary that could not be saved:
    // <user data>/velmora/rescue/vl-<date and time>.dat.
    static std::string RescueFileName();
    static std::string RescueFolder();

private:
    // Replace without the failure kept.
    bool Commit(CTextOutStream& file, std::vector<CString>* pNotices);
    bool OpenJournal();
    JournalKeyOpener JournalOpener() const;
    bool RekeyCopy(const std::string& name, const DiaryCodec& from, const DiaryCodec& to);
    bool RekeyJournal(const std::string& name, const DiaryCodec& from, const DiaryCodec& to);
    void RekeyCopies(const DiaryCodec& from, const DiaryCodec& to, RekeyReport& report);
    // The journals left beside "vl.dat" that no running Velmora holds:
    // regular files only, so a FIFO or a device named like one is never
    // opened (it could block).
    static std::vector<std::string> LeftJournalNames();
    // Makes a new journal file (the first free name) holding `start`.
    static bool CreateJournal(AppendFile& journal, std::string_view start);
    bool StartJournalAfresh();
    // Appends the records not yet in the journal; true when none is left.
    bool RecordPending();
    std::string FreeName(const std::string& folder, const std::string& prefix, const std::string& suffix) const;
    bool CopyAside(const std::string& target, const std::string& kind, std::string* pName);
    void PruneBackups();

    Access m_access;
    LockFile m_lock;
    std::shared_ptr<const DiaryCodec> m_codec = PlainDiaryCodec();
    std::string m_textHash;  // of the diary's text as read
    Sha256 m_outputHash;
    JournalBase m_base;
    FileStamp m_stampAtRead;
    bool m_bUnderstood = true;
    bool m_bPreserved = false;
    AppendFile m_journal;
    std::deque<JournalEdit> m_unrecorded;  // edits not yet in the journal, oldest first
    // An encrypted diary's journal seals its records; they are numbered.
    std::unique_ptr<JournalSealer> m_journalSealer;
    std::uint64_t m_journalRecords = 0;
    std::int64_t m_outputSize = 0;
    bool m_bJournalFailed = false;
    WriteFailure m_recordFailure;
    WriteFailure m_saveFailure;
    bool m_bBackupFailureTold = false;
    bool m_bRunEnded = false;
    MergeBase m_mergeBase;  // after m_access
    int m_readFd = -1;      // "vl.dat" as read, while this run has the folder
};
