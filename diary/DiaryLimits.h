// How large a diary the program can read. Reading holds the line being
// read, its parsed copy and the rows made so far: up to about three times
// the file at once. A file that needs more than the program may take is
// refused before it is read, rather than ending the program halfway.
#pragma once

#include <cstdint>

struct DiaryMemory {
    std::int64_t needed = 0;  // to read the file
    std::int64_t usable = 0;  // what the program may take now
    bool Fits() const { return needed <= usable; }
};
DiaryMemory DiaryMemoryFor(std::int64_t fileBytes);

// The most bytes from outside (another version of the diary, a file to
// import, standard input) the program reads when holding them and what is
// made of them takes `timesTheBytes` times as much memory: more is refused
// before it is read, rather than ending the program halfway.
std::int64_t MostBytesToRead(int timesTheBytes);
// What reading takes, in times the bytes read (as measured, with room):
// another version of the diary being merged (its text, its rows, the rows
// merged from both)...
inline constexpr int kMergeTimesTheFile = 6;
// ...a file to import (parsed as JSON or XML, then made entries; YAML
// takes far more, see RedNotebookImport.cpp)...
inline constexpr int kImportTimesTheFile = 8;
// ...and an entry's text on standard input (turned into the diary's line
// breaks, added, and saved).
inline constexpr int kAddTimesTheText = 6;
