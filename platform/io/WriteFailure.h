// Why writing a file failed: the step that failed and the system's error
// number, so that a message can say what happened instead of guessing.
#pragma once

#include <string>

struct WriteFailure {
    const char* step = nullptr;  // "writing the temporary file", ...; null: nothing failed
    int error = 0;               // errno at that step

    bool Known() const { return step != nullptr; }
    // "No space left on device (while writing the temporary file)"
    std::string Text() const;
};

// The failure of `step` with the current errno (a fault the write-failure
// seam makes has none: it is told as the full disk or failing device it
// stands for).
WriteFailure FailureNow(const char* step, int seamError = 0);
