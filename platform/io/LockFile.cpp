#include "platform/io/LockFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

LockFile::LockFile(std::string name) : m_name(std::move(name)) {}

LockFile::~LockFile()
{
    Release();
}

LockFile::Result LockFile::TryLock()
{
    if (m_fd >= 0)
        return Result::Locked;
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int fd = ::open(m_name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return Result::Unavailable;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            char text[32] = {};
            const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
            // The holder's pid, as it wrote it; anything else is an unknown holder.
            long pid = 0;
            const bool parsed = n > 0 && std::from_chars(text, text + n, pid).ec == std::errc();
            m_holderPid = parsed && pid > 0 ? pid : 0;
            ::close(fd);
            return Result::HeldByOther;
        }
        // The file may have been removed by its last holder between our open
        // and our lock: hold it only if it is still the one of that name.
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && ::lstat(m_name.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
            held.st_dev == named.st_dev) {
            char text[32];
            const int len = std::snprintf(text, sizeof text, "%ld\n", static_cast<long>(::getpid()));
            // Only informative (who holds it): a failure here changes nothing.
            if (::ftruncate(fd, 0) == 0) {
                [[maybe_unused]] const ssize_t written = ::pwrite(fd, text, static_cast<std::size_t>(len), 0);
            }
            m_fd = fd;
            return Result::Locked;
        }
        ::close(fd);
    }
    return Result::Unavailable;
}

void LockFile::Release()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so nobody locks a file about to vanish.
    ::unlink(m_name.c_str());
    ::close(m_fd);
    m_fd = -1;
}
