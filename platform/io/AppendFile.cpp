/*
 * Implements the append-only, locked file on raw POSIX descriptors. Create and Hold each close any
 * current file first, then leave a descriptor open and exclusively locked with flock. Adopt,
 * Append and Remove then act on that descriptor, and m_size tracks the bytes known to be whole.
 * The WriteFaults hooks can shorten a write or make a sync or a truncate fail, and each failure is
 * recorded in m_failure for the caller to read.
 */
#include "platform/io/AppendFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io/FileSystem.h"
#include "platform/io/WriteFaults.h"

AppendFile::~AppendFile()
{
    Close();
}

// The moved-from object keeps no descriptor and no name, so its destructor closes nothing and a
// later Remove on it unlinks nothing.
AppendFile::AppendFile(AppendFile&& other) noexcept
    : m_name(std::move(other.m_name)), m_fd(other.m_fd), m_size(other.m_size), m_broken(other.m_broken)
{
    other.m_fd = -1;
    other.m_name.clear();
}

AppendFile& AppendFile::operator=(AppendFile&& other) noexcept
{
    // Self-move does nothing. Otherwise this object's own descriptor is closed first, releasing
    // its lock.
    if (this != &other) {
        Close();
        m_name = std::move(other.m_name);
        m_fd = other.m_fd;
        m_size = other.m_size;
        m_broken = other.m_broken;
        other.m_fd = -1;
        other.m_name.clear();
    }
    return *this;
}

bool AppendFile::Create(const std::string& name)
{
    Close();
    // O_EXCL makes the call fail when the name exists, so an existing file is never reused; mode
    // 0600 keeps it to its owner.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_failure = FailureNow("making the file");
        return false;
    }
    // Fails at once, without waiting, if another process already holds the lock.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        m_failure = FailureNow("locking the file");
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_name = name;
    m_size = 0;
    m_broken = false;
    // The new name must survive a power cut too.
    SyncFolder(FolderOf(name));
    return true;
}

bool AppendFile::Hold(const std::string& name, std::string& bytes, std::int64_t maxBytes)
{
    Close();
    bytes.clear();
    // Not waiting, should the name be a FIFO; not following a link.
    const int fd = ::open(name.c_str(), O_RDWR | O_APPEND | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        m_failure = FailureNow("opening the file");
        return false;
    }
    struct stat st {};
    // Refused unless the file is regular, at most maxBytes long, and not locked by a running
    // writer; each refusal closes the descriptor.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes ||
        ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        m_failure = FailureNow("taking over the file");
        ::close(fd);
        return false;
    }
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t have = 0;
    while (have < bytes.size()) {
        // Reads by offset, retries on EINTR, and stops at end of file or on error, so a file
        // shortened since fstat yields fewer bytes.
        const ssize_t n = ::pread(fd, bytes.data() + have, bytes.size() - have, static_cast<off_t>(have));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        have += static_cast<std::size_t>(n);
    }
    bytes.resize(have);  // a file cut meanwhile holds what was read
    m_fd = fd;
    m_name = name;
    m_size = static_cast<std::int64_t>(have);
    m_broken = false;
    return true;
}

bool AppendFile::Adopt(std::int64_t size)
{
    if (m_fd < 0)
        return false;
    // The file is cut and synced before m_size changes, so after a failure Size still gives the
    // old length.
    if (::ftruncate(m_fd, size) != 0 || ::fdatasync(m_fd) != 0) {
        m_failure = FailureNow("taking over the file");
        return false;
    }
    m_size = size;
    return true;
}

bool AppendFile::InUse(const std::string& name)
{
    // Without waiting, should the name be a FIFO.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Only EWOULDBLOCK counts as held; any other flock failure reports the file as not in use.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // a lock taken here ends with the close
    return held;
}

bool AppendFile::Append(std::string_view bytes)
{
    // A closed or broken file refuses with EBADF and writes nothing.
    if (m_fd < 0 || m_broken) {
        m_failure = {"writing the file", EBADF};
        return false;
    }
    // The seam counts the file's bytes, as a full disk would.
    const auto allowed =
        static_cast<std::size_t>(AfxWritableBytes(m_name, m_size, static_cast<std::int64_t>(bytes.size())));
    // The hooks may allow fewer bytes than asked. That prefix is still written, then the whole
    // addition counts as failed with ENOSPC and is cut off below.
    std::string_view rest = bytes.substr(0, allowed);
    bool ok = allowed == bytes.size();
    if (!ok)
        m_failure = {"writing the file", ENOSPC};
    while (!rest.empty()) {
        // write may accept only part of the buffer, so the loop goes on with the rest and retries
        // on EINTR.
        const ssize_t n = ::write(m_fd, rest.data(), rest.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            m_failure = FailureNow("writing the file");
            ok = false;
            break;
        }
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    if (ok) {
        if (AfxWriteFails(WriteStep::Sync, m_name))
            m_failure = {"making the file durable", EIO};
        else if (::fdatasync(m_fd) != 0)
            m_failure = FailureNow("making the file durable");
        else {
            // m_size grows only after the sync, so it always marks the end of the last durable
            // addition.
            m_size += static_cast<std::int64_t>(bytes.size());
            return true;
        }
    }
    // Whatever part of it got there is cut off again: a reader stops at a
    // torn addition, and would never see the ones after it.
    if (AfxWriteFails(WriteStep::Truncate, m_name) || ::ftruncate(m_fd, m_size) != 0 || ::fdatasync(m_fd) != 0)
        m_broken = true;
    return false;
}

void AppendFile::Close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool AppendFile::Remove()
{
    Close();
    // A file never made, or already removed, counts as removed.
    if (m_name.empty())
        return true;
    const bool removed = ::unlink(m_name.c_str()) == 0;
    // The folder is synced so that the removal itself survives a power cut.
    if (removed)
        SyncFolder(FolderOf(m_name));
    m_name.clear();
    m_size = 0;
    m_broken = false;
    return removed;
}
