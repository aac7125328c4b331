/*
 * Keeps one computer's merge state: a random id from the user data folder, the hash of the base,
 * and the hashes of versions this computer recently wrote. The state is stored as "key value"
 * lines in the backup folder. The constructor loads it. NoteWriting and AdoptRead save it through
 * an atomic file. For a read version to become the base, NoteRead, then NoteReadKept, then
 * AdoptRead must run in that order.
 */
#include "diary/MergeBase.h"

#include <algorithm>
#include <random>
#include <sstream>

#include "diary/DiaryFiles.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Sha256.h"

namespace {

// At most 32 written hashes are kept; NoteWriting drops the oldest beyond that.
constexpr std::size_t kWrittenKept = 32;

bool WriteDurably(const std::string& name, std::string_view bytes)
{
    AtomicFile file(name);
    return file.Open() && file.Write(bytes) && file.Finish() && file.Commit();
}

bool IsHex(std::string_view text)
{
    // Only lowercase hex counts, and an empty string never does.
    return !text.empty() && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::string ComputerId(bool bMake)
{
    const std::string folder = UserDataFolder("velmora");
    const std::string name = JoinPath(folder, "computer-id");
    std::string id;
    if (ReadWholeFile(name, id)) {
        // Strips the newline the write below adds.
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r'))
            id.pop_back();
        if (id.size() == 12 && IsHex(id))
            return id;
    }
    if (!bMake)
        return {};
    // Random enough to tell the computers of one user apart; no name or
    // number of the machine goes into a folder that is shared.
    std::random_device device;
    std::string random;
    for (int i = 0; i < 6; ++i)
        random += static_cast<char>(device() & 0xFF);
    id = Sha256::Hex(random);
    // When the folder or the file cannot be made, the id is still returned for this run.
    if (MakeFolders(folder))
        WriteDurably(name, id + "\n");
    return id;
}

MergeBase::MergeBase(bool bMakeId) : m_computer(ComputerId(bMakeId))
{
    if (m_computer.empty())
        return;
    std::string state;
    if (!ReadWholeFile(JoinPath(kBackupFolder, "base-" + m_computer + ".txt"), state))
        return;
    std::istringstream lines(state);
    std::string key, value;
    // A line whose value is not hex is skipped. A later "base" line overrides an earlier one.
    while (lines >> key >> value) {
        if (!IsHex(value))
            continue;
        if (key == "base")
            m_baseHash = value;
        else if (key == "wrote")
            m_written.push_back(value);
    }
}

std::string MergeBase::BaseFile() const
{
    const std::string name = JoinPath(kBackupFolder, "base-" + m_computer + ".dat");
    // Empty when no base hash was recorded or the base file has gone.
    return m_baseHash.empty() || !NameExists(name) ? std::string() : name;
}

bool MergeBase::Wrote(const std::string& textHash) const
{
    // textHash holds raw hash bytes while the stored list holds hex, so the comparison is made in
    // hex.
    const std::string hex = Sha256::Hex(textHash);
    return std::find(m_written.begin(), m_written.end(), hex) != m_written.end();
}

bool MergeBase::WroteBeforeLatest(const std::string& textHash) const
{
    return Wrote(textHash) && Sha256::Hex(textHash) != LatestWritten();
}

bool MergeBase::SaveState()
{
    if (!MakeFolders(kBackupFolder))
        return false;
    std::string state;
    if (!m_baseHash.empty())
        state += "base " + m_baseHash + "\n";
    for (const std::string& hash : m_written)
        state += "wrote " + hash + "\n";
    return WriteDurably(JoinPath(kBackupFolder, "base-" + m_computer + ".txt"), state);
}

bool MergeBase::NoteWriting(const std::string& textHash)
{
    const std::string hex = Sha256::Hex(textHash);
    // A hash already listed is moved to the end so it counts as the latest. With 32 listed, a new
    // hash pushes out the oldest.
    m_written.erase(std::remove(m_written.begin(), m_written.end(), hex), m_written.end());
    m_written.push_back(hex);
    if (m_written.size() > kWrittenKept)
        m_written.erase(m_written.begin(), m_written.end() - kWrittenKept);
    return SaveState();
}

void MergeBase::NoteRead(const std::string& textHash)
{
    m_readHash = textHash;
    // A version came from elsewhere when this computer did not write it and it is not the current
    // base. Any backup noted for an earlier read is cleared.
    m_readFromElsewhere = !Wrote(textHash) && Sha256::Hex(textHash) != m_baseHash;
    m_readKept.clear();
}

void MergeBase::NoteReadKept(const std::string& backup)
{
    // Only the first backup kept after a read from elsewhere is recorded.
    if (m_readFromElsewhere && m_readKept.empty())
        m_readKept = backup;
}

bool MergeBase::AdoptRead()
{
    // Nothing to adopt is success.
    if (!m_readFromElsewhere || m_readKept.empty() || !NameExists(m_readKept))
        return true;
    const std::string base = JoinPath(kBackupFolder, "base-" + m_computer + ".dat");
    const std::string fresh = base + ".new";
    // A leftover ".new" is removed first. The link or copy is then renamed over the base, so the
    // base file is replaced whole.
    RemoveFile(fresh);
    if (!LinkOrCopyFile(m_readKept, fresh) || !RenameFile(fresh, base))
        return false;
    SyncFolder(kBackupFolder);
    // The hash changes only after the file is in place, and the state is saved last.
    m_baseHash = Sha256::Hex(m_readHash);
    m_readFromElsewhere = false;
    return SaveState();
}
