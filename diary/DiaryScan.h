// Reading a diary's bytes where they lie: the entries ReadDiaryText gives,
// in the same order, with the same "understood", but each as views into the
// bytes themselves, nothing copied. A text comes as the file holds it, its
// line breaks still "<br>": TurnLineBreaksInPlace turns them where the bytes
// are the caller's to change.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "diary/DiaryRead.h"

struct DiaryEntryView {
    std::string_view date;
    std::string_view title;
    std::string_view text;  // line breaks as "<br>"
};

// Calls `onEntry` for each entry, in the order of the file (the bottom row
// first), and `onProgress` with the offset reached, now and then. An entry's
// views lie in `bytes` and come before any byte of the next entry's lines,
// each view after the one before it when its group has the writer's order.
DiaryReadResult ScanDiaryText(std::string_view bytes, const std::function<void(const DiaryEntryView&)>& onEntry,
                              const std::function<void(std::size_t)>& onProgress = {});

// Turns every "<br>" of the `size` bytes at `text` into CR LF, moving what
// follows to close up; returns the new size (two bytes less a break).
std::size_t TurnLineBreaksInPlace(char* text, std::size_t size);
