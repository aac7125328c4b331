// A seam for tests: makes one step of the layer's file output fail, the way
// a full disk, a failing device or a refused rename would, without root.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class WriteStep {
    Write,       // writing the bytes: fails once `afterBytes` bytes of the file are written
    Flush,       // writing what is still buffered when the file is closed
    Sync,        // making the bytes durable (fsync, fdatasync)
    Commit,      // putting the file in place (rename, link, copy)
    FolderSync,  // making the new name durable (fsync of the folder after a rename)
    Truncate,    // cutting a file back to an earlier length
};

struct WriteFault {
    WriteStep step = WriteStep::Write;
    std::int64_t afterBytes = 0;  // for WriteStep::Write
    std::string fileName;         // a file whose name ends with this; empty: every file
    // Instead of failing, the step kills the process (SIGKILL), as a crash
    // or a power cut would stop it there. A Write kills before the write
    // that would go beyond `afterBytes`, which is not made.
    bool kill = false;
};

// Arms one fault in place of those armed (it stays armed until replaced);
// nullopt disarms them all.
void AfxSetWriteFault(std::optional<WriteFault> fault);
// Arms one more fault beside those armed (two steps failing together).
void AfxAddWriteFault(WriteFault fault);

// For the layer's writers. `fileName` is the name the program gave.
// For WriteStep::Write, `written` is what the file holds so far and `size`
// what is about to be added; the result is how many of those bytes may
// still be written before the failure (size when none is due).
bool AfxWriteFails(WriteStep step, std::string_view fileName);
std::int64_t AfxWritableBytes(std::string_view fileName, std::int64_t written, std::int64_t size);
