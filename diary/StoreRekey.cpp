// Putting a diary under another codec (encryption on, a new passphrase,
// encryption off): "vl.dat" and every copy of it in the backup folder.
#include "diary/DiaryStore.h"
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

    for (const std::string& entry : FolderNames(kBackupFolder)) {
        const std::string name = JoinPath(kBackupFolder, entry);
        if (!IsRegularFile(name))
            continue;
        bool done;
        if (entry.ends_with(".dat"))
            done = RekeyCopy(name, *old, *codec);
        else if (entry.ends_with(".vlj"))
            done = RekeyJournal(name, *old, *codec);
        else
            continue;  // not a diary's text (the merge base's hashes, say)
        if (done)
            ++report.rewritten;
        else
            report.leftAlone.push_back(name);
    }
    SyncFolder(kBackupFolder);
    return report;
}
