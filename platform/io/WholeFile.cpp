#include "platform/io/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/io/HugePages.h"

namespace {

// Read a piece at a time: the buffer is zeroed (as a string must be) just
// before the read fills it, while it is still in the cache.
constexpr std::size_t kReadPiece = std::size_t(4) << 20;

}  // namespace

WholeFile ReadFileWhole(const std::string& name, bool keepOpen)
{
    WholeFile file;
    file.existed = NameExists(name);
    if (name.empty() || IsFolder(name))
        return file;
    if (!file.existed) {
        // A missing file is made, empty. A broken link is not followed to
        // make its target.
        const int made = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (made < 0)
            return file;
        ::close(made);
    }
    // Not waiting for a writer, as opening a FIFO would.
    int fd;
    do {
        fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return file;
    struct stat st {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        // Only a regular file is text: a FIFO, a device (/dev/zero) or a
        // socket could block or never end.
        ::close(fd);
        return file;
    }
    file.opened = true;
    file.stamp = {true, static_cast<std::int64_t>(st.st_size),
                  static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec,
                  static_cast<std::uint64_t>(st.st_ino), static_cast<std::uint64_t>(st.st_dev)};
    // One allocation; a file that grows meanwhile grows the buffer.
    if (st.st_size > 0)
        file.bytes.reserve(static_cast<std::size_t>(st.st_size) + 1);
    PreferHugePages(file.bytes);
    constexpr std::size_t kChunk = 1 << 20;
    for (;;) {
        const std::size_t have = file.bytes.size();
        const std::size_t want =
            file.bytes.capacity() > have ? std::min(file.bytes.capacity() - have, kReadPiece) : kChunk;
        file.bytes.resize(have + want);
        const ssize_t n = ::read(fd, file.bytes.data() + have, want);
        if (n < 0 && errno == EINTR) {
            file.bytes.resize(have);
            continue;
        }
        file.bytes.resize(have + (n > 0 ? static_cast<std::size_t>(n) : 0));
        if (n <= 0) {
            file.readError = n < 0;
            break;
        }
    }
    if (keepOpen && !file.readError)
        file.fd = fd;
    else
        ::close(fd);
    return file;
}

bool ReadOpenFileWhole(int fd, std::string& bytes)
{
    bytes.clear();
    constexpr std::size_t kChunk = 1 << 20;
    for (off_t at = 0;;) {
        const std::size_t have = bytes.size();
        bytes.resize(have + kChunk);
        const ssize_t n = ::pread(fd, bytes.data() + have, kChunk, at);
        if (n < 0 && errno == EINTR) {
            bytes.resize(have);
            continue;
        }
        bytes.resize(have + (n > 0 ? static_cast<std::size_t>(n) : 0));
        if (n <= 0)
            return n == 0;
        at += n;
    }
}
