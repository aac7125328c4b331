// Reading bytes that come from outside the program (a version of the diary
// a sync tool left, a file to import, standard input) with a bound: whatever
// stands under a name (a FIFO, a device, a file larger than memory), the
// read neither waits for a writer nor runs without end, and never holds
// more than the bytes allowed.
#pragma once

#include <cstdint>
#include <string>

struct BoundedRead {
    enum Result { Read,
                  Missing,   // no such name (or a broken link)
                  Folder,    // a folder
                  NotAFile,  // a FIFO, a device, a socket
                  TooLarge,  // more than the bytes allowed
                  Failed };  // opening or reading failed (`error` says why)
    Result result = Failed;
    int error = 0;          // errno, for Missing and Failed
    std::int64_t size = 0;  // TooLarge: the file's size, or for a stream the bytes read until it was refused
    bool Ok() const { return result == Read; }
};

// A descriptor for reading a regular file (symbolic links followed), in
// blocking mode; -1 with `outcome` saying why not (Missing, Folder,
// NotAFile, Failed). On success `outcome` is Read and its `size` the file's.
int OpenRegularFile(const std::string& name, BoundedRead& outcome);
// A regular file whole into `bytes`, when it
// holds at most `most` bytes; one that grows beyond them while it is read
// is refused too. `bytes` is empty unless the read succeeds.
BoundedRead ReadFileBounded(const std::string& name, std::int64_t most, std::string& bytes);
// An open descriptor (a pipe, a terminal, a file) read to its end; refused
// once more than `most` bytes have come. The descriptor stays open.
BoundedRead ReadDescriptorBounded(int fd, std::int64_t most, std::string& bytes);

// Megabytes for messages, rounded up: "3 MB".
std::string MegabytesText(std::int64_t bytes);
