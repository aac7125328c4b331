// The tags of a diary with the number of entries that carry each, counted
// from the texts each time (no index is kept: an encrypted diary's tags
// must not leak to disk).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "diary/RowEditor.h"
#include "diary/find/TextFold.h"

struct TagCount {
    std::string tag;  // in its most frequent spelling
    int count = 0;    // entries that carry it
    friend bool operator==(const TagCount&, const TagCount&) = default;
};

// Counts tags entry by entry; entries may be fed in any number of calls
// (the window feeds them in slices).
class TagTally {
public:
    explicit TagTally(FoldMode mode = FoldMode::Caseless) : m_mode(mode) {}

    // One entry: its title and its text (the date holds no tags).
    void AddEntry(std::string_view title, std::string_view text);
    // Takes in what another tally of other entries counted.
    void Merge(const TagTally& other);

    // Most used first, ties by name (the folded form, then the spelling).
    std::vector<TagCount> Result() const;
    int Entries() const { return m_entries; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Index = std::unordered_map<std::string, int, Hash, std::equal_to<>>;
    struct Spelling {
        int key;
        long long uses;
    };
    struct Key {
        std::string folded;
        int count;
        int lastEntry;
    };
    void AddText(std::string_view text);
    int SpellingOf(std::string_view tag);
    int KeyOf(const std::string& folded);

    FoldMode m_mode;
    Index m_spellingIndex;  // spelling as written -> m_spellings
    std::vector<std::pair<std::string, Spelling>> m_spellings;
    Index m_keyIndex;  // folded -> m_keys
    std::vector<Key> m_keys;
    int m_entries = 0;
};

// The tags of all rows.
std::vector<TagCount> ListTags(const RowEditor& rows, FoldMode mode = FoldMode::Caseless);
