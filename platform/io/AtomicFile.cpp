#include "platform/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "platform/io/FileSystem.h"
#include "platform/io/WriteFaults.h"

AtomicFile::AtomicFile(std::string name) : m_name(std::move(name)) {}

AtomicFile::~AtomicFile()
{
    if (!m_committed)
        Cancel();
}

namespace {

constexpr const char* kOpening = "opening the file";
constexpr const char* kMaking = "making the temporary file";
constexpr const char* kWriting = "writing the temporary file";
constexpr const char* kSyncing = "making the temporary file durable";
constexpr const char* kCommitting = "putting the new file in place";
constexpr const char* kFolderSync = "making the folder's new entry durable";

}  // namespace

bool AtomicFile::Fail(const char* step, int seamError)
{
    if (!m_failed)
        m_failure = FailureNow(step, seamError);
    m_failed = true;
    Cancel();
    return false;
}

bool AtomicFile::Open()
{
    if (m_name.empty())
        return Fail(kOpening, ENOENT);
    if (IsFolder(m_name))
        return Fail(kOpening, EISDIR);
    m_target = ResolveLinks(m_name);
    struct stat st {};
    if (::stat(m_target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return Fail(kOpening, EINVAL);
        if (!MayWrite(m_target))
            return Fail(kOpening, EACCES);
        m_mode = st.st_mode & 07777;
        m_keepOwner = ::geteuid() == 0;
        m_uid = st.st_uid;
        m_gid = st.st_gid;
    } else {
        // A new file may hold diary text: its owner's alone, whatever the
        // umask says.
        m_mode = 0600;
    }
    // A hidden name beside the target, in the same folder, so the final
    // rename stays within one file system.
    std::random_device random;
    const std::string folder = FolderOf(m_target);
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
        m_temporary = JoinPath(folder, "." + BaseNameOf(m_target) + suffix + ".tmp");
        do {
            m_fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        } while (m_fd < 0 && errno == EINTR);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_temporary.clear();
        return Fail(kMaking);
    }
    // Locked until it has its name (or is gone), so that a start that finds
    // it can tell a save that still runs from one that was killed.
    m_lockFd = ::open(m_temporary.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_lockFd < 0 || ::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0)
        return Fail(kMaking);
    // Owner and mode are the final ones before any byte is written, so the
    // sync that makes the data durable makes them durable too.
    if ((m_keepOwner && ::fchown(m_fd, m_uid, m_gid) != 0) || ::fchmod(m_fd, m_mode) != 0)
        return Fail(kMaking);
    return true;
}

bool AtomicFile::IsLeftover(const std::string& folderEntry, const std::string& target)
{
    // "." + name + "." + eight hex digits + ".tmp", as Open makes them.
    const std::string prefix = "." + BaseNameOf(target) + ".";
    const std::string& e = folderEntry;
    if (e.size() != prefix.size() + 8 + 4 || e.rfind(prefix, 0) != 0 || !e.ends_with(".tmp"))
        return false;
    return e.find_first_not_of("0123456789abcdef", prefix.size()) == prefix.size() + 8;
}

int AtomicFile::RemoveLeftovers(const std::string& name)
{
    const std::string target = ResolveLinks(name);
    const std::string folder = FolderOf(target);
    int removed = 0;
    for (const std::string& entry : FolderNames(folder)) {
        if (!IsLeftover(entry, target))
            continue;
        const std::string path = JoinPath(folder, entry);
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        // Only a regular file that no save holds; the lock ends with the close.
        const bool idle = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (idle && ::unlink(path.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    if (removed > 0)
        SyncFolder(folder);
    return removed;
}

bool AtomicFile::Write(std::string_view bytes)
{
    if (m_failed || m_fd < 0 || m_finished)
        return false;
    const auto allowed = static_cast<std::size_t>(
        AfxWritableBytes(m_name, m_written, static_cast<std::int64_t>(bytes.size())));
    const bool faultDue = allowed < bytes.size();
    std::string_view rest = bytes.substr(0, allowed);
    while (!rest.empty()) {
        const ssize_t n = ::write(m_fd, rest.data(), rest.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Fail(kWriting);
        }
        rest.remove_prefix(static_cast<std::size_t>(n));
        m_written += n;
    }
    if (faultDue)
        return Fail(kWriting, ENOSPC);  // as a full disk would stop it
    return true;
}

bool AtomicFile::Finish()
{
    if (m_finished && !m_failed)
        return true;
    if (m_failed || m_fd < 0)
        return false;
    if (AfxWriteFails(WriteStep::Sync, m_name))
        return Fail(kSyncing, EIO);
    if (::fsync(m_fd) != 0)
        return Fail(kSyncing);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        return Fail(kSyncing);
    m_finished = true;
    return true;
}

bool AtomicFile::Commit()
{
    if (!Finish())
        return false;
    if (AfxWriteFails(WriteStep::Commit, m_name))
        return Fail(kCommitting, EIO);
    if (::renameat(AT_FDCWD, m_temporary.c_str(), AT_FDCWD, m_target.c_str()) != 0)
        return Fail(kCommitting);
    m_committed = true;
    m_temporary.clear();
    Unlock();
    // After a power cut the rename must still be there, not the old file:
    // until the folder is synced the save is not done.
    const bool seamFault = AfxWriteFails(WriteStep::FolderSync, m_name);
    if (seamFault || !SyncFolder(FolderOf(m_target))) {
        m_failure = FailureNow(kFolderSync, seamFault ? EIO : 0);
        m_failed = true;
        return false;
    }
    return true;
}

void AtomicFile::Cancel()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty() && !m_committed) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
    Unlock();
}

void AtomicFile::Unlock()
{
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
    }
}
