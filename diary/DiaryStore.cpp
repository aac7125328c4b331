#include "diary/DiaryStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "diary/DiaryLimits.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/ByteFilter.h"
#include "platform/io/Clock.h"
#include "platform/io/TextFile.h"

namespace {

// " (No space left on device, while writing the temporary file)", for a
// sentence about a failed write; empty when the cause is not known.
CString Why(const WriteFailure& failure)
{
    if (!failure.Known())
        return CString("");
    return CString(" (" + std::string(std::strerror(failure.error)) + ", while " + failure.step + ")");
}

const char kLockFile[] = "vl.dat.lock";
constexpr std::size_t kBackupsKept = 10;

// "vl-<stamp>.dat" and "vl-<stamp>-<n>.dat" are backups; the key orders
// them oldest first. Conflict and preserved copies have other names.
bool BackupKey(const std::string& name, std::string* pStamp, int* pNumber)
{
    constexpr std::size_t kStamp = 17;  // YYYY-MM-DD-HHMMSS
    if (name.size() < 3 + kStamp + 4 || name.rfind("vl-", 0) != 0 || !name.ends_with(".dat"))
        return false;
    const std::string stamp = name.substr(3, kStamp);
    for (std::size_t i = 0; i < kStamp; ++i) {
        const bool dash = i == 4 || i == 7 || i == 10;
        if (dash ? stamp[i] != '-' : (stamp[i] < '0' || stamp[i] > '9'))
            return false;
    }
    const std::string rest = name.substr(3 + kStamp, name.size() - 3 - kStamp - 4);
    int number = 1;
    if (!rest.empty()) {
        if (rest.size() < 2 || rest[0] != '-' || rest.find_first_not_of("0123456789", 1) != std::string::npos)
            return false;
        // Digits only, and within an int: a number too large names no backup of ours.
        const auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), number);
        if (error != std::errc() || end != rest.data() + rest.size())
            return false;
    }
    *pStamp = stamp;
    *pNumber = number;
    return true;
}

}  // namespace

bool IsBackupName(const std::string& name)
{
    std::string stamp;
    int number = 0;
    return BackupKey(name, &stamp, &number);
}

CDiaryStore::CDiaryStore(Access access)
    : m_access(access), m_lock(kLockFile), m_mergeBase(access == Access::Change)
{
}

CDiaryStore::~CDiaryStore()
{
    if (m_readFd >= 0)
        ::close(m_readFd);
    // A dialog dropped without ending its run (only a program can do that,
    // never a crash): its journal goes with it.
    if (!m_bRunEnded && m_journal.IsOpen())
        m_journal.Remove();
}

bool CDiaryStore::Lock(long* pHolderPid)
{
    const LockFile::Result result = m_lock.TryLock();
    if (pHolderPid)
        *pHolderPid = m_lock.HolderPid();
    // No other Velmora saves here now: a temporary file of a save is what a
    // save killed part-way left (as large as the diary, and of no use).
    if (result == LockFile::Result::Locked)
        AtomicFile::RemoveLeftovers(kDiaryFile);
    return result != LockFile::Result::HeldByOther;
}

CDiaryStore::DiaryFileText CDiaryStore::ReadDiary(const ReadOptions& options)
{
    DiaryFileText file;
    // A look makes no vl.dat where there is none.
    if (m_access == Access::Look && !NameExists(kDiaryFile))
        return file;
    static_cast<WholeFile&>(file) = ReadFileWhole(kDiaryFile, options.keepOpen || m_lock.Held());
    if (m_readFd >= 0)
        ::close(m_readFd);
    m_readFd = file.fd;
    file.fd = -1;
    if (!file.opened)
        return file;
    m_stampAtRead = file.stamp;
    m_base.size = static_cast<std::int64_t>(file.bytes.size());
    if (!m_codec->Seals()) {
        if (options.hashLater) {
            file.hashPending = true;
            return file;
        }
        m_base.sha256 = Sha256::Of(file.bytes);
        m_textHash = m_base.sha256;
        m_mergeBase.NoteRead(m_textHash);
        return file;
    }
    // An encrypted file is hashed on a second thread while it is opened.
    std::string text;
    std::string fileHash;
    std::thread hashing([&fileHash, &file] { fileHash = Sha256::Of(file.bytes); });
    try {
        file.status = m_codec->Open(file.bytes, text, file.detail);
    } catch (...) {
        hashing.join();
        throw;
    }
    hashing.join();
    m_base.sha256 = std::move(fileHash);
    file.bytes = std::move(text);
    if (file.status != DiaryCodec::Status::Ok)
        return file;
    if (options.hashLater) {
        file.hashPending = true;
        return file;
    }
    m_textHash = Sha256::Of(file.bytes);
    m_mergeBase.NoteRead(m_textHash);
    return file;
}

void CDiaryStore::SetReadHash(const std::string& sha256)
{
    // The text's hash; a plain diary's text is the file itself.
    if (!m_codec->Seals())
        m_base.sha256 = sha256;
    m_textHash = sha256;
    m_mergeBase.NoteRead(m_textHash);
}

bool CDiaryStore::DiskChanged() const
{
    const FileStamp now = StampOfFile(kDiaryFile);
    if (!now.exists || now == m_stampAtRead)
        return false;
    std::string digest;
    return !(now.size == m_stampAtRead.size && Sha256::OfFile(kDiaryFile, digest) && digest == m_base.sha256);
}

bool CDiaryStore::TextAsRead(std::string& text) const
{
    std::string bytes;
    if (m_readFd < 0 || !ReadOpenFileWhole(m_readFd, bytes) || static_cast<std::int64_t>(bytes.size()) != m_base.size ||
        Sha256::Of(bytes) != m_base.sha256)
        return false;
    std::string detail;
    return m_codec->Open(bytes, text, detail) == DiaryCodec::Status::Ok;
}

bool CDiaryStore::AcceptDiskVersion(std::string* copyName)
{
    if (!CopyAside(kDiaryFile, "conflict-merged", copyName))
        return false;
    m_stampAtRead = StampOfFile(kDiaryFile);
    m_mergeBase.ForgetRead();
    return true;
}

std::string CDiaryStore::FreeName(const std::string& folder, const std::string& prefix,
                                  const std::string& suffix) const
{
    std::string name = JoinPath(folder, prefix + suffix);
    for (int n = 2; NameExists(name); ++n)
        name = JoinPath(folder, prefix + "-" + std::to_string(n) + suffix);
    return name;
}

std::string CDiaryStore::KeepVersion(const std::string& label,
                                     const std::function<void(CTextOutStream&)>& writeRows)
{
    if (!MakeFolders(kBackupFolder))
        return {};
    const std::string name = FreeName(kBackupFolder, "vl-" + TimeStampText(AfxClockNow()) + "-" + label, ".dat");
    CTextOutStream file(name);
    file.SetFilter(m_codec->Sealer());
    if (file.fail())
        return {};
    writeRows(file);
    if (!file.close())
        return {};
    SyncFolder(kBackupFolder);
    return name;
}

std::vector<JournalEdit> CDiaryStore::TakeOverLeftJournal(std::vector<std::string>* pKeptAside)
{
    struct Left {
        AppendFile file;  // held (locked) from its check until it is adopted or moved
        JournalContents contents;
        std::int64_t modified;
    };
    // Moved into vl-backups/ while still held.
    const auto setAside = [&](AppendFile& file) {
        MakeFolders(kBackupFolder);
        const std::string aside = FreeName(kBackupFolder, "journal-" + TimeStampText(AfxClockNow()), ".vlj");
        if (RenameFile(file.Name(), aside)) {
            SyncFolder(".");
            SyncFolder(kBackupFolder);
            if (pKeptAside)
                pKeptAside->push_back(aside);
        }
        file.Close();
    };
    std::vector<Left> matching;
    for (const std::string& name : LeftJournalNames()) {
        AppendFile file;
        std::string bytes;
        // A journal larger than the memory the program may take stays as it is.
        const std::int64_t size = StampOfFile(name).size;
        if (!DiaryMemoryFor(size).Fits() || !file.Hold(name, bytes, size))
            continue;
        JournalContents contents = ReadJournal(bytes, JournalOpener());
        if (contents.valid && contents.base == m_base) {
            const std::int64_t modified = StampOfFile(name).modifiedNs;
            matching.push_back({std::move(file), std::move(contents), modified});
            continue;
        }
        if (!contents.valid && bytes.empty()) {
            file.Remove();  // made, but nothing ever reached it
            continue;
        }
        setAside(file);
    }
    // The newest is replayed; older ones would replay onto another list.
    std::sort(matching.begin(), matching.end(),
              [](const Left& a, const Left& b) { return a.modified > b.modified; });
    for (std::size_t i = 1; i < matching.size(); ++i)
        setAside(matching[i].file);
    if (matching.empty())
        return {};
    Left& taken = matching.front();
    // It goes on as this run's journal, its torn tail cut off.
    m_journal = std::move(taken.file);
    if (!m_journal.Adopt(taken.contents.goodBytes)) {
        m_journal.Close();
        return {};
    }
    m_journalSealer = std::move(taken.contents.sealer);
    m_journalRecords = taken.contents.edits.size();
    return std::move(taken.contents.edits);
}

std::vector<JournalEdit> CDiaryStore::PeekLeftJournal() const
{
    std::vector<JournalEdit> newest;
    std::int64_t newestModified = -1;
    for (const std::string& name : LeftJournalNames()) {
        std::string bytes;
        if (!ReadWholeFile(name, bytes))
            continue;
        JournalContents contents = ReadJournal(bytes, JournalOpener());
        const std::int64_t modified = StampOfFile(name).modifiedNs;
        if (contents.valid && contents.base == m_base && modified > newestModified) {
            newest = std::move(contents.edits);
            newestModified = modified;
        }
    }
    return newest;
}

std::vector<std::string> CDiaryStore::LeftJournalNames()
{
    std::vector<std::string> names;
    const std::string prefix = kJournalFile;
    for (const std::string& name : FolderNames(".")) {
        if (name.rfind(prefix, 0) == 0 && IsRegularFile(name) && !AppendFile::InUse(name))
            names.push_back(name);  // a journal whose Velmora does not run
    }
    return names;
}

bool CDiaryStore::CreateJournal(AppendFile& journal, std::string_view start)
{
    std::string name = kJournalFile;
    for (int n = 2; !journal.Create(name); ++n) {
        if (NameExists(name) && n < 100) {
            name = std::string(kJournalFile) + "-" + std::to_string(n);
            continue;
        }
        return false;
    }
    if (!journal.Append(start)) {
        journal.Remove();
        return false;
    }
    return true;
}

JournalKeyOpener CDiaryStore::JournalOpener() const
{
    return [codec = m_codec](std::string_view keyHeader) { return codec->OpenJournalSealer(keyHeader); };
}

bool CDiaryStore::OpenJournal()
{
    if (m_journal.IsOpen())
        return true;
    // A new journal of an encrypted diary has a key of its own.
    m_journalSealer = m_codec->NewJournalSealer();
    m_journalRecords = 0;
    return CreateJournal(m_journal, JournalHeader(m_base, m_journalSealer.get()));
}

bool CDiaryStore::StartJournalAfresh()
{
    // The whole records of the old journal (its header first) go on in a
    // new file; the old one, whose end nothing can follow, goes.
    std::string whole;
    if (!ReadWholeFile(m_journal.Name(), whole) || static_cast<std::int64_t>(whole.size()) < m_journal.Size())
        return false;
    whole.resize(static_cast<std::size_t>(m_journal.Size()));
    AppendFile fresh;
    if (!CreateJournal(fresh, whole))
        return false;
    m_journal.Remove();
    m_journal = std::move(fresh);
    return true;
}

bool CDiaryStore::RecordPending()
{
    bool bStartedAfresh = false;
    while (!m_unrecorded.empty()) {
        if (m_journal.Broken()) {
            if (bStartedAfresh || !StartJournalAfresh())
                return false;
            bStartedAfresh = true;
        }
        if (!OpenJournal() ||
            !m_journal.Append(JournalRecord(m_unrecorded.front(), m_journalSealer.get(), m_journalRecords))) {
            m_recordFailure = m_journal.Failure();
            if (m_journal.Broken() && !bStartedAfresh)
                continue;
            return false;
        }
        m_unrecorded.pop_front();
        ++m_journalRecords;
    }
    return true;
}

bool CDiaryStore::Record(const JournalEdit& edit)
{
    // Edits whose records failed go first: the journal holds every edit, in
    // order, or the row numbers of later ones would name other rows.
    m_unrecorded.push_back(edit);
    if (RecordPending())
        return true;
    const bool first = !m_bJournalFailed;
    m_bJournalFailed = true;
    return !first;
}

void CDiaryStore::WatchOutput(CTextOutStream& file)
{
    m_outputSize = 0;  // the hash starts anew after each digest
    file.SetByteObserver([this](std::string_view bytes) {
        m_outputHash.Add(bytes);
        m_outputSize += static_cast<std::int64_t>(bytes.size());
    });
    file.SetFilter(m_codec->Sealer());
}

bool CDiaryStore::CopyAside(const std::string& target, const std::string& kind, std::string* pName)
{
    if (!MakeFolders(kBackupFolder))
        return false;
    std::string name = FreeName(kBackupFolder, "vl-" + TimeStampText(AfxClockNow()) + (kind.empty() ? "" : "-" + kind),
                                ".dat");
    if (!LinkOrCopyFile(target, name))
        return false;
    if (pName)
        *pName = name;
    return true;
}

void CDiaryStore::PruneBackups()
{
    struct Backup {
        std::string stamp;
        int number;
        std::string name;
    };
    std::vector<Backup> backups;
    for (const std::string& name : FolderNames(kBackupFolder)) {
        Backup b{{}, 0, name};
        if (BackupKey(name, &b.stamp, &b.number))
            backups.push_back(std::move(b));
    }
    if (backups.size() <= kBackupsKept)
        return;
    std::sort(backups.begin(), backups.end(), [](const Backup& a, const Backup& b) {
        return a.stamp != b.stamp ? a.stamp < b.stamp : a.number < b.number;
    });
    for (std::size_t i = 0; i + kBackupsKept < backups.size(); ++i)
        RemoveFile(JoinPath(kBackupFolder, backups[i].name));
    SyncFolder(kBackupFolder);
}

bool CDiaryStore::Replace(CTextOutStream& file, std::vector<CString>* pNotices)
{
    m_saveFailure = {};
    if (!Commit(file, pNotices)) {
        if (!m_saveFailure.Known())
            m_saveFailure = file.failure();
        return false;
    }
    return true;
}

bool CDiaryStore::Commit(CTextOutStream& file, std::vector<CString>* pNotices)
{
    if (!file.finish())
        return false;
    const std::string written = m_outputHash.Digest();
    const std::string target = file.target();

    // Is the file on disk still the one that was read?
    const FileStamp now = StampOfFile(target);
    bool changedOnDisk = !(now == m_stampAtRead);
    if (changedOnDisk && now.exists && now.size == m_stampAtRead.size) {
        std::string digest;
        changedOnDisk = !Sha256::OfFile(target, digest) || digest != m_base.sha256;
    }
    if (written == m_textHash) {
        // This run changed nothing: no new version, and a version that
        // another program wrote meanwhile stands.
        file.cancel();
        return true;
    }
    if (changedOnDisk && now.exists) {
        std::string copy;
        if (!CopyAside(target, "conflict", &copy)) {
            m_saveFailure = FailureNow("keeping the other program's version aside");
            file.cancel();
            return false;
        }
        if (pNotices)
            pNotices->push_back(CString("vl.dat was changed by another program while Velmora was open.\n\n"
                                        "Your diary has been saved; the other version was kept as ") +
                                CString(copy) + ".");
    } else if (!m_bUnderstood && !m_bPreserved && now.exists && now.size > 0) {
        std::string copy;
        if (!CopyAside(target, "preserved", &copy)) {
            m_saveFailure = FailureNow("keeping the version read aside");
            file.cancel();
            return false;
        }
        m_bPreserved = true;
        if (pNotices)
            pNotices->push_back(CString("vl.dat held lines that Velmora does not understand.\n\n"
                                        "The file as it was has been kept as ") +
                                CString(copy) + ".");
    }
    // The version being replaced is kept; an empty one holds nothing.
    std::string backup;
    const bool bBackupFailed = now.exists && now.size > 0 && !CopyAside(target, "", &backup);
    if (!bBackupFailed && !changedOnDisk)
        m_mergeBase.NoteReadKept(backup);
    if (now.exists && now.size > 0 && !bBackupFailed)
        PruneBackups();
    // Known as this computer's own before it is in place: no crash can
    // leave it taken for a version that came from elsewhere.
    if (m_lock.Held())
        m_mergeBase.NoteWriting(written);
    if (!file.commit())
        return false;
    // The file just written is what a journal from now on applies to.
    m_textHash = written;
    m_base = {m_outputSize, written};
    if (m_codec->Seals()) {
        m_base.size = StampOfFile(target).size;
        Sha256::OfFile(target, m_base.sha256);
    }
    m_stampAtRead = StampOfFile(target);
    m_bUnderstood = true;  // the writer's own now
    // What a later merge of another program's version is made against.
    if (m_readFd >= 0) {
        ::close(m_readFd);
        m_readFd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (bBackupFailed && !m_bBackupFailureTold) {
        m_bBackupFailureTold = true;
        if (pNotices)
            pNotices->push_back(CString("Velmora could not keep the version of vl.dat that this save replaced as a "
                                        "backup in ") +
                                kBackupFolder +
                                " (the disk may be full, or the folder cannot be written).\n\nYour diary has been "
                                "saved.");
    }
    return true;
}

bool CDiaryStore::SaveNow(const std::function<void(CTextOutStream&)>& writeRows, std::vector<CString>* pNotices)
{
    CTextOutStream file(kDiaryFile);
    if (file.fail()) {
        m_saveFailure = file.failure();
        return false;
    }
    WatchOutput(file);
    writeRows(file);
    if (!Replace(file, pNotices))
        return false;
    GoOnAfterSave();
    return true;
}

void CDiaryStore::GoOnAfterSave()
{
    // The journal's edits are in the saved file; the next edit starts a new
    // journal on it.
    m_unrecorded.clear();
    m_journalSealer.reset();
    m_journalRecords = 0;
    if (m_journal.IsOpen())
        m_journal.Remove();
}

void CDiaryStore::EndRun()
{
    m_bRunEnded = true;
    m_journal.Remove();
    m_lock.Release();
}

void CDiaryStore::KeepJournal()
{
    RecordPending();  // one more try for what could not be recorded
    m_bRunEnded = true;
    m_journal.Close();
    m_lock.Release();
}

CDiaryStore::SaveReport CDiaryStore::SaveRun(const SaveOptions& options,
                                             const std::function<void(CTextOutStream&)>& writeRows)
{
    SaveReport report;
    // A diary that could not be read at start is not overwritten by the
    // partial rows; unchanged rows need no new file (and leave a version
    // another program wrote meanwhile alone).
    report.saved = options.readable && !options.changed;
    if (!report.saved && options.readable) {
        CTextOutStream file(kDiaryFile);
        if (!file.fail()) {
            WatchOutput(file);
            writeRows(file);
            report.saved = Replace(file, &report.notices);
        } else {
            m_saveFailure = file.failure();
        }
        if (!report.saved)
            report.failure = m_saveFailure;
    }
    if (report.saved) {
        EndRun();
        return report;
    }
    // Nothing of this run may be lost: the rows go to a rescue file, and
    // the journal stays too.
    KeepJournal();
    if (!options.rescue)
        return report;
    const std::string name = RescueFileName();
    if (!name.empty()) {
        CTextOutStream rescue(name);
        rescue.SetFilter(m_codec->Sealer());
        if (!rescue.fail()) {
            writeRows(rescue);
            if (rescue.close())
                report.rescueFile = name;
        }
    }
    if (!report.rescueFile.empty())
        report.notices.push_back("Your diary could not be saved to vl.dat" + Why(report.failure) +
                                 ", so this run's diary was written to:\n\n" +
                                 CString(report.rescueFile) +
                                 "\n\nTo use it, copy it over vl.dat while Velmora is closed.");
    else
        report.notices.push_back("Your diary could not be saved to vl.dat" + Why(report.failure) +
                                 ", and no rescue copy could be written.\n\n"
                                 "Your changes are still in the journal beside vl.dat; start Velmora again in this "
                                 "folder once vl.dat can be written, and they are recovered.");
    return report;
}

std::string CDiaryStore::RescueFolder()
{
    return JoinPath(UserDataFolder("velmora"), "rescue");
}

std::string CDiaryStore::RescueFileName()
{
    const std::string folder = RescueFolder();
    if (!MakeFolders(folder))
        return {};
    std::string name = JoinPath(folder, "vl-" + TimeStampText(AfxClockNow()) + ".dat");
    for (int n = 2; NameExists(name); ++n)
        name = JoinPath(folder, "vl-" + TimeStampText(AfxClockNow()) + "-" + std::to_string(n) + ".dat");
    return name;
}
