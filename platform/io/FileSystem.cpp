#include "platform/io/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/io/BoundedRead.h"
#include "platform/io/Memory.h"
#include "platform/io/WriteFaults.h"

namespace {

int OpenRetrying(const char* name, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(name, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileStamp StampOfFile(const std::string& name)
{
    struct stat st {};
    if (name.empty() || ::stat(name.c_str(), &st) != 0)
        return {};
    return {true, static_cast<std::int64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec,
            static_cast<std::uint64_t>(st.st_ino), static_cast<std::uint64_t>(st.st_dev)};
}

bool IsFolder(const std::string& name)
{
    struct stat st {};
    return !name.empty() && ::stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool NameExists(const std::string& name)
{
    struct stat st {};
    return !name.empty() && ::lstat(name.c_str(), &st) == 0;
}

bool IsSymbolicLink(const std::string& name)
{
    struct stat st {};
    return !name.empty() && ::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool IsRegularFile(const std::string& name)
{
    struct stat st {};
    return !name.empty() && ::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string ResolveLinks(const std::string& name)
{
    std::string current = name;
    for (int hops = 0; hops < 40 && IsSymbolicLink(current); ++hops) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), target, sizeof target - 1);
        if (n <= 0)
            break;
        const std::string link(target, static_cast<std::size_t>(n));
        // A relative target is relative to the folder that holds the link.
        current = link.front() == '/' ? link : JoinPath(FolderOf(current), link);
    }
    return current;
}

std::string FolderOf(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return name.substr(0, slash);
}

std::string BaseNameOf(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder == ".")
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

bool MayWriteIn(const std::string& folder)
{
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool MayWrite(const std::string& name)
{
    return ::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) == 0;
}

bool MayRead(const std::string& name)
{
    return ::faccessat(AT_FDCWD, name.c_str(), R_OK, AT_EACCESS) == 0;
}

bool MakeFolders(const std::string& folder)
{
    if (folder.empty() || IsFolder(folder))
        return !folder.empty();
    const std::string parent = FolderOf(folder);
    if (parent != folder && parent != "." && parent != "/" && !MakeFolders(parent))
        return false;
    // The program's folders hold diaries: their owner's alone.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    SyncFolder(parent);
    return IsFolder(folder);
}

std::vector<std::string> FolderNames(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

bool RemoveFile(const std::string& name)
{
    return ::unlink(name.c_str()) == 0;
}

bool RenameFile(const std::string& from, const std::string& to)
{
    if (AfxWriteFails(WriteStep::Commit, to))
        return false;
    return ::renameat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str()) == 0;
}

bool SyncFolder(const std::string& folder)
{
    const int fd = OpenRetrying(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool LinkOrCopyFile(const std::string& from, const std::string& to)
{
    if (AfxWriteFails(WriteStep::Commit, to))
        return false;
    bool ok = ::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) == 0;
    if (!ok) {
        // No hard links here (another file system, a file system without
        // them): copy, and make the copy durable before it counts.
        const int in = OpenRetrying(from.c_str(), O_RDONLY);
        struct stat st {};
        if (in < 0 || ::fstat(in, &st) != 0) {
            if (in >= 0)
                ::close(in);
            return false;
        }
        // A copy is its owner's, and never more open than the original.
        const mode_t mode = st.st_mode & 0600;
        const int out = OpenRetrying(to.c_str(), O_WRONLY | O_CREAT | O_EXCL, mode);
        ok = out >= 0 && ::fchmod(out, mode) == 0;
        char buffer[1 << 16];
        while (ok) {
            const ssize_t n = ::read(in, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            ok = WriteAll(out, buffer, static_cast<std::size_t>(n));
        }
        ok = ok && !AfxWriteFails(WriteStep::Sync, to) && ::fsync(out) == 0;
        if (out >= 0 && ::close(out) != 0)
            ok = false;
        ::close(in);
        if (!ok && out >= 0)
            ::unlink(to.c_str());
    }
    if (ok)
        SyncFolder(FolderOf(to));
    return ok;
}

bool ReadWholeFile(const std::string& name, std::string& bytes)
{
    // Not a FIFO or a device a sync tool or a typo put there, nor more than
    // the memory the program may take.
    return ReadFileBounded(name, AfxUsableMemory(), bytes).Ok();
}

std::string UserDataFolder(const std::string& program)
{
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/')
        return JoinPath(data, program);
    const char* home = std::getenv("HOME");
    return JoinPath(JoinPath(home && home[0] ? home : "/tmp", ".local/share"), program);
}

std::string TimeStampText(std::int64_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d%02d%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}
