// Files and folders named by the bytes of their names. Names are used as
// the program gives them, relative to the working folder, so any folder the
// user may write works, whatever bytes its path holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What tells one version of a file from another without reading it.
struct FileStamp {
    bool exists = false;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::uint64_t inode = 0;
    std::uint64_t device = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Follows symbolic links.
FileStamp StampOfFile(const std::string& name);
bool IsFolder(const std::string& name);
// The name exists at all (a broken symbolic link included).
bool NameExists(const std::string& name);
bool IsSymbolicLink(const std::string& name);
// A regular file by that very name (a symbolic link is not).
bool IsRegularFile(const std::string& name);
// The file a name stands for, with symbolic links followed (as far as they
// lead); the name itself when it is none.
std::string ResolveLinks(const std::string& name);
// The folder part of a name ("." for a bare name) and the last part.
std::string FolderOf(const std::string& name);
std::string BaseNameOf(const std::string& name);
std::string JoinPath(const std::string& folder, const std::string& name);

// Whether the program may make files in a folder / write an existing file.
bool MayWriteIn(const std::string& folder);
bool MayWrite(const std::string& name);
bool MayRead(const std::string& name);

// Makes a folder and the folders above it that are missing, each its
// owner's alone (0700).
bool MakeFolders(const std::string& folder);
// The names in a folder, without "." and "..", unsorted.
std::vector<std::string> FolderNames(const std::string& folder);
bool RemoveFile(const std::string& name);
bool RenameFile(const std::string& from, const std::string& to);
// Makes the folder's entries (a rename, a new or removed file) durable.
bool SyncFolder(const std::string& folder);
// Makes `to` hold the bytes of `from`: a hard link where the file system
// allows it, else a durable copy, readable and writable by its owner at most
// and never more than `from` is. `to` must not exist.
bool LinkOrCopyFile(const std::string& from, const std::string& to);
// The whole file as bytes; false when it cannot be read, is no regular file
// (a FIFO, a device) or is larger than the memory the program may take.
bool ReadWholeFile(const std::string& name, std::string& bytes);

// The user's data folder for the program (XDG_DATA_HOME/<program>, by
// default ~/.local/share/<program>).
std::string UserDataFolder(const std::string& program);
// "YYYY-MM-DD-HHMMSS" of a clock time, in local time.
std::string TimeStampText(std::int64_t seconds);
