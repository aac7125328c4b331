#include "platform/io/BoundedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/io/HugePages.h"

namespace {

constexpr std::size_t kPiece = std::size_t(1) << 20;

BoundedRead Outcome(BoundedRead::Result result, int error = 0, std::int64_t size = 0)
{
    BoundedRead read;
    read.result = result;
    read.error = error;
    read.size = size;
    return read;
}

// Reads `fd` to its end into `bytes`, `expected` bytes (a regular file's
// size) in one allocation, a stream's in pieces that grow with it: never
// more than `most` + 1 bytes are held, the one more telling that there
// were more.
BoundedRead ReadUpTo(int fd, std::int64_t most, std::int64_t expected, std::string& bytes)
{
    bytes.clear();
    const auto limit = static_cast<std::size_t>(std::max<std::int64_t>(most, 0)) + 1;
    if (expected > 0) {
        bytes.reserve(std::min(static_cast<std::size_t>(expected) + 1, limit));
        PreferHugePages(bytes);
    }
    for (;;) {
        const std::size_t have = bytes.size();
        if (have >= limit) {
            bytes = std::string();
            return Outcome(BoundedRead::TooLarge, 0, static_cast<std::int64_t>(have));
        }
        if (bytes.capacity() == have)
            bytes.reserve(std::min(std::max(have * 2, kPiece), limit));
        const std::size_t want = std::min(bytes.capacity() - have, kPiece);
        bytes.resize(have + want);
        const ssize_t n = ::read(fd, bytes.data() + have, want);
        bytes.resize(have + (n > 0 ? static_cast<std::size_t>(n) : 0));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            bytes = std::string();
            return Outcome(BoundedRead::Failed, error);
        }
        if (n == 0)
            return Outcome(BoundedRead::Read, 0, static_cast<std::int64_t>(bytes.size()));
    }
}

}  // namespace

int OpenRegularFile(const std::string& name, BoundedRead& outcome)
{
    // Opening a FIFO for reading would wait for a writer: it is opened
    // without waiting, and refused as not a file.
    int fd;
    do {
        fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        outcome = Outcome(error == ENOENT ? BoundedRead::Missing : BoundedRead::Failed, error);
        return -1;
    }
    struct stat st {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || flags < 0)
        outcome = Outcome(BoundedRead::Failed, errno);
    else if (S_ISDIR(st.st_mode))
        outcome = Outcome(BoundedRead::Folder);
    else if (!S_ISREG(st.st_mode))
        outcome = Outcome(BoundedRead::NotAFile);
    else if (::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        outcome = Outcome(BoundedRead::Failed, errno);
    else {
        outcome = Outcome(BoundedRead::Read, 0, static_cast<std::int64_t>(st.st_size));
        return fd;
    }
    ::close(fd);
    return -1;
}

BoundedRead ReadFileBounded(const std::string& name, std::int64_t most, std::string& bytes)
{
    bytes.clear();
    BoundedRead opened;
    const int fd = OpenRegularFile(name, opened);
    if (fd < 0)
        return opened;
    const BoundedRead read = opened.size > most ? Outcome(BoundedRead::TooLarge, 0, opened.size)
                                                : ReadUpTo(fd, most, opened.size, bytes);
    ::close(fd);
    return read;
}

BoundedRead ReadDescriptorBounded(int fd, std::int64_t most, std::string& bytes)
{
    bytes.clear();
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return Outcome(BoundedRead::Failed, errno);
    std::int64_t expected = 0;
    if (S_ISREG(st.st_mode)) {
        // A file given as the input: what is left of it is known at once.
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        expected = static_cast<std::int64_t>(st.st_size) - (at > 0 ? static_cast<std::int64_t>(at) : 0);
        if (expected > most)
            return Outcome(BoundedRead::TooLarge, 0, expected);
    }
    return ReadUpTo(fd, most, expected, bytes);
}

std::string MegabytesText(std::int64_t bytes)
{
    // As the other messages count them: 2^20 bytes, here rounded up.
    constexpr std::int64_t kMegabyte = std::int64_t(1) << 20;
    return std::to_string(bytes <= 0 ? 0 : (bytes - 1) / kMegabyte + 1) + " MB";
}
