// Putting a diary under another codec (encryption on, a new passphrase,
// encryption off): "vl.dat" and every copy of it in the backup folder.
#include "diary/DiaryStore.h"
#include "diary/DiaryUnlock.h"
#include "diary/EncryptionMark.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/ByteFilter.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Sha256.h"
#include "platform/io/TextFile.h"

namespace {

bool WriteAtomically(const std::string& name, std::string_view bytes)
{
    AtomicFile file(name);
    return file.Open() && file.Write(bytes) && file.Finish() && file.Commit();
}

// The file's text through `codec`, as the bytes a new file would hold.
bool SealWith(const DiaryCodec& codec, std::string_view text, std::string& bytes)
{
    bytes.clear();
    std::unique_ptr<ByteFilter> sealer = codec.Sealer();
    if (!sealer) {
        bytes.assign(text);
        return true;
    }
    return sealer->Push(text, bytes) && sealer->Finish(bytes);
}

EncryptionMark::Form Form(const DiaryCodec& codec)
{
    return codec.Seals() ? EncryptionMark::Form::Sealed : EncryptionMark::Form::Plain;
}

}  // namespace

bool CDiaryStore::RekeyCopy(const std::string& name, const DiaryCodec& from, const DiaryCodec& to)
{
    std::string bytes;
    if (!ReadWholeFile(name, bytes))
        return false;
    std::string text;
    std::string detail;
    if (from.Open(bytes, text, detail) != DiaryCodec::Status::Ok) {
        // Already in the new form (a rekey cut short and done again).
        return to.Open(bytes, text, detail) == DiaryCodec::Status::Ok;
    }
    std::string sealed;
    return SealWith(to, text, sealed) && WriteAtomically(name, sealed);
}

bool CDiaryStore::RekeyJournal(const std::string& name, const DiaryCodec& from, const DiaryCodec& to)
{
    std::string bytes;
    if (!ReadWholeFile(name, bytes))
        return false;
    const auto opener = [](const DiaryCodec& codec) {
        return [&codec](std::string_view keyHeader) { return codec.OpenJournalSealer(keyHeader); };
    };
    JournalContents contents = ReadJournal(bytes, opener(from));
    if (!contents.valid) {
        const JournalContents already = ReadJournal(bytes, opener(to));
        return already.valid && already.sealed == to.Seals();
    }
    std::unique_ptr<JournalSealer> sealer = to.NewJournalSealer();
    std::string rewritten = JournalHeader(contents.base, sealer.get());
    std::uint64_t number = 0;
    for (const JournalEdit& edit : contents.edits)
        rewritten += JournalRecord(edit, sealer.get(), number++);
    return WriteAtomically(name, rewritten);
}

CDiaryStore::RekeyReport CDiaryStore::Rekey(std::shared_ptr<const DiaryCodec> codec,
                                            const std::function<void(CTextOutStream&)>& writeRows)
{
    RekeyReport report;
    if (!m_lock.Held()) {
        report.error = "another Velmora has this diary open";
        return report;
    }
    const FileStamp now = StampOfFile(kDiaryFile);
    if (now.exists && !(now == m_stampAtRead)) {
        std::string digest;
        if (!Sha256::OfFile(kDiaryFile, digest) || digest != m_base.sha256) {
            report.error = "vl.dat was changed by another program since it was read";
            return report;
        }
    }
    const std::shared_ptr<const DiaryCodec> old = m_codec;

    // Lines the writer would drop are kept, as a save keeps them; the copy
    // is in the backup folder, so it gets the new form below.
    if (!m_bUnderstood && !m_bPreserved && now.exists && now.size > 0) {
        if (!CopyAside(kDiaryFile, "preserved", &report.preserved)) {
            report.error = "vl.dat holds lines Velmora does not understand, and no copy of it could be kept";
            return report;
        }
        m_bPreserved = true;
    }

    // The folder says first that its diary is changing form: a crash from
    // here on leaves "vl.dat" in either form, and the next run finishes.
    if (!WriteEncryptionMark({.form = Form(*codec), .finishing = true})) {
        report.error = "the backup folder cannot be written";
        return report;
    }
    // "vl.dat" first: from here on the diary is in its new form.
    CTextOutStream file(kDiaryFile);
    if (file.fail()) {
        report.error = "vl.dat cannot be written";
        return report;
    }
    m_codec = codec;
    WatchOutput(file);
    writeRows(file);
    if (!file.finish() || !file.commit()) {
        m_codec = old;
        report.error = "vl.dat could not be written (is the disk full?)";
        return report;
    }
    m_textHash = m_outputHash.Digest();
    m_stampAtRead = StampOfFile(kDiaryFile);
    m_base.size = m_stampAtRead.size;
    Sha256::OfFile(kDiaryFile, m_base.sha256);
    m_bUnderstood = true;
    // The journal held the edits in the old form; they are all in the file.
    GoOnAfterSave();
    report.ok = true;

    RekeyCopies(*old, *codec, report);
    if (report.leftAlone.empty() || !codec->Seals())
        WriteEncryptionMark({.form = Form(*codec), .finishing = false});
    return report;
}

void CDiaryStore::RekeyCopies(const DiaryCodec& from, const DiaryCodec& to, RekeyReport& report)
{
    for (const std::string& entry : FolderNames(kBackupFolder)) {
        const std::string name = JoinPath(kBackupFolder, entry);
        if (!IsRegularFile(name))
            continue;
        bool done;
        if (entry.ends_with(".dat"))
            done = RekeyCopy(name, from, to);
        else if (entry.ends_with(".vlj"))
            done = RekeyJournal(name, from, to);
        else
            continue;  // not a diary's text (the merge base's hashes, say)
        if (done)
            ++report.rewritten;
        else
            report.leftAlone.push_back(name);
    }
    SyncFolder(kBackupFolder);
    // The rescue files a failed save wrote while the diary was plain are
    // copies of it too. They are not marked with their folder, so every
    // plain one is sealed: the same passphrase opens them.
    if (to.Seals() && !from.Seals()) {
        const std::string rescue = RescueFolder();
        for (const std::string& entry : FolderNames(rescue)) {
            const std::string name = JoinPath(rescue, entry);
            if (entry.ends_with(".dat") && IsRegularFile(name) && !IsSealedDiaryFile(name) &&
                !RekeyCopy(name, from, to))
                report.leftAlone.push_back(name);
        }
        SyncFolder(rescue);
    }
}

CDiaryStore::RekeyReport CDiaryStore::FinishRekey()
{
    RekeyReport report;
    if (!m_lock.Held()) {
        report.error = "another Velmora has this diary open";
        return report;
    }
    report.ok = true;
    if (m_codec->Seals()) {
        // What an encrypt cut short left plain; copies under another key (a
        // new passphrase cut short) cannot be opened and are named.
        RekeyCopies(*PlainDiaryCodec(), *m_codec, report);
    } else {
        // A decrypt cut short: the key is gone, the copies still sealed are
        // named (they are no plain text on disk).
        for (const std::string& entry : FolderNames(kBackupFolder)) {
            const std::string name = JoinPath(kBackupFolder, entry);
            if (entry.ends_with(".dat") && IsRegularFile(name) && IsSealedDiaryFile(name))
                report.leftAlone.push_back(name);
        }
    }
    // Nothing more a run can do: the mark says the form that is.
    WriteEncryptionMark({.form = Form(*m_codec), .finishing = false});
    return report;
}
