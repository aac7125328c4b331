// Reading the bytes of a diary file as Velmora reads "vl.dat": text mode (a
// CR LF pair ends a line as a line feed does; a run of Ctrl-Z that ends the
// file is an old end mark, not text), each line trimmed of trailing white
// space and split at its first "=", the DATE/TITLE/TEXT groups gathered
// into entries. Whether the file is exactly what the writer would give back
// for those entries is found out on the way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "diary/DiaryFormat.h"

struct DiaryReadResult {
    std::int64_t entries = 0;
    // The writer would give back these very bytes for the entries read.
    bool understood = false;
};

// The text of a file's bytes: all but a trailing run of Ctrl-Z marks (a
// mark anywhere else is an ordinary byte). `endedAtMark` tells whether
// there was one.
std::string_view TextBeforeEndMark(std::string_view bytes, bool& endedAtMark);

// How many bytes the readers go between two calls of `onProgress`.
constexpr std::size_t kReadProgressEvery = 1 << 16;

// Calls `onEntry` for each entry, in the order of the file (the bottom row
// first), and `onProgress` with the offset reached, now and then.
DiaryReadResult ReadDiaryText(std::string_view bytes, const std::function<void(DiaryEntryText&)>& onEntry,
                              const std::function<void(std::size_t)>& onProgress = {});
