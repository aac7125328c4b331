// Tags as they are written in a title or a text: "#" and then letters,
// digits, "_" or "-" of any script, at least one of them a letter (see
// docs/TAGS.md). Nothing of them is kept: a diary's tags are found in its
// texts each time they are wanted.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "diary/find/TextFold.h"

// A tag's bytes in a text: [begin, end), "#" included.
struct TagSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    friend bool operator==(const TagSpan&, const TagSpan&) = default;
};

// Calls `found(TagSpan)` for each tag of `text`, in order. A "#" starts a
// tag at the start of the text or after a character that is no letter,
// digit, mark, "_" or "&" ("C#", "a#b", "&#233;" hold none); the tag ends
// before the first other character or byte that is not UTF-8, without a
// trailing "-" or "_".
template <class Found>
void ScanTags(std::string_view text, Found&& found);

// The tag that starts at `at` (a "#"), ignoring what stands before it;
// its end, or `at` when there is none there.
std::size_t TagEndAt(std::string_view text, std::size_t at);
// Whether the character before `at` lets a "#" there start a tag.
bool TagMayStartAt(std::string_view text, std::size_t at);

// Whether `text` is one tag and nothing else ("#walk"; not "#walk-",
// "#2026", "walk").
bool IsWholeTag(std::string_view text);
// A name as the user gives it ("walk" or "#walk") as a tag ("#walk"); empty
// when it is not a valid tag.
std::string TagFromName(std::string_view name);

// What a tag is compared by: its folded form (see TextFold.h), so that
// "#Cafe" and "#café" are one tag unless case is matched.
std::string TagKey(std::string_view tag, FoldMode mode);

template <class Found>
void ScanTags(std::string_view text, Found&& found)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const void* hash = std::char_traits<char>::find(text.data() + at, text.size() - at, '#');
        if (!hash)
            return;
        at = static_cast<std::size_t>(static_cast<const char*>(hash) - text.data());
        const std::size_t end = TagMayStartAt(text, at) ? TagEndAt(text, at) : at;
        if (end > at) {
            found(TagSpan{at, end});
            at = end;
        } else {
            ++at;
        }
    }
}
