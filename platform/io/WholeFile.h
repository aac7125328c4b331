// Reading a file whole into memory, opened as text-mode reading opens it: a
// missing file is made, empty, first (its owner's alone); only a regular
// file opens (not a folder, a FIFO or a device). The bytes are
// untranslated (see diary/DiaryRead for the text-mode view of them).
#pragma once

#include <string>

#include "platform/io/FileSystem.h"

struct WholeFile {
    bool opened = false;     // the file could be opened (or made) for reading
    bool existed = false;    // the name was there before (a broken link too)
    bool readError = false;  // reading stopped early: `bytes` holds what came
    FileStamp stamp;         // the file as it was when opened
    std::string bytes;
    int fd = -1;  // with `keepOpen`: the file as opened, for reading it again
};

// With `keepOpen`, the descriptor stays open (the caller closes it): the
// version read can be read again after another has been put in its place.
WholeFile ReadFileWhole(const std::string& name, bool keepOpen = false);
// The whole of an open file again, from its start.
bool ReadOpenFileWhole(int fd, std::string& bytes);
