// Replaces a file all at once: the new bytes go to a temporary file beside
// the one they replace, are made durable, and only then take its name. A
// crash, a full disk or any failed step leaves the old file byte for byte,
// and no temporary file behind.
//
// As a replaced file should: an existing file that may not be written is
// refused, its permission bits (and, for root, its owner) are kept, and a
// symbolic link keeps pointing to its target, whose contents are replaced.
// A new file is its owner's alone (0600), whatever the umask. The save is
// done only when the folder that holds the new name has been synced.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/io/WriteFailure.h"

class AtomicFile {
public:
    explicit AtomicFile(std::string name);
    ~AtomicFile();  // without Commit the temporary file is removed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Makes the temporary file. False for an empty name, a folder, a file
    // that may not be written, or a folder where no file can be made.
    bool Open();
    // Appends bytes; false (and from then on) on any failure.
    bool Write(std::string_view bytes);
    // Makes every byte durable and closes the temporary file; the old file
    // is still in place.
    bool Finish();
    // Puts the new file in the old one's place and makes that durable.
    bool Commit();
    // Gives up: the temporary file is removed, the old file stays.
    void Cancel();

    // Removes the temporary files that saves of `name` left beside its
    // target when they were killed part-way; one that a running save holds
    // stays. For a caller that knows no other program saves `name` now.
    // Returns how many were removed.
    static int RemoveLeftovers(const std::string& name);
    // Whether a name in the target's folder is one of its temporary files.
    static bool IsLeftover(const std::string& folderEntry, const std::string& target);

    // The step that failed first, with its errno.
    const WriteFailure& Failure() const { return m_failure; }
    // The file that is being replaced (symbolic links followed).
    const std::string& Target() const { return m_target; }

private:
    bool Fail(const char* step, int seamError = 0);
    void Unlock();

    std::string m_name;
    std::string m_target;
    std::string m_temporary;
    int m_fd = -1;
    int m_lockFd = -1;  // holds the temporary file's lock
    unsigned m_mode = 0600;
    bool m_keepOwner = false;
    unsigned m_uid = 0;
    unsigned m_gid = 0;
    std::int64_t m_written = 0;
    bool m_failed = false;
    WriteFailure m_failure;
    bool m_finished = false;
    bool m_committed = false;
};
