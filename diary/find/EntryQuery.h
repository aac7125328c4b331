// What Find looks for: words and "double quoted" phrases, every one of which
// must occur in an entry's date, title or text, in any order. A word that is
// a tag ("#walk", see diary/tags/TagScan.h) must occur as that tag in the
// title or the text: not "#walking", not "walk"; quoted, it is plain text. Without match
// case the comparison ignores case and accents (see TextFold.h); with it,
// characters compare as they are. Either way a run of white space matches
// any run of white space, and a byte that is not UTF-8 matches only itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "diary/find/TextFold.h"

class EntryQuery {
public:
    // The empty query: it matches nothing.
    EntryQuery() = default;
    // Words are separated by white space; a double quote starts or ends a
    // phrase (an unclosed one runs to the end). What folds to nothing (a lone
    // accent, empty quotes) is no term.
    static EntryQuery Parse(std::string_view text, bool matchCase);

    bool Empty() const { return m_terms.empty() && m_tags.empty(); }
    bool MatchCase() const { return m_mode == FoldMode::Exact; }
    // The terms as compared (folded), longest first, without repeats; the
    // tags apart, folded, in the order given.
    const std::vector<std::string>& Terms() const { return m_terms; }
    const std::vector<std::string>& Tags() const { return m_tags; }

    // Whether every term occurs in the date, the title or the text.
    bool Matches(std::string_view date, std::string_view title, std::string_view text) const;

    // A place in an entry: a field (0 the date, 1 the title, 2 the text) and
    // a byte offset in it, where a character starts.
    struct Place {
        std::uint32_t field = 0;
        std::uint32_t offset = 0;
    };
    // The same, looking only from `from` on; with `lastOnly`, only for the
    // term being typed (the one the query's text ends in: the others are
    // known to be there). A match gives in `last` a place at or before that
    // term's first occurrence: where a search for a query that Continues
    // this one may begin in that entry.
    bool MatchesFrom(std::string_view date, std::string_view title, std::string_view text, Place from,
                     bool lastOnly, Place* last) const;
    // True when this query has the terms of `shorter`, but for the one being
    // typed, which begins with the one `shorter` was typing (a letter typed
    // at the end): where it occurs, that one occurs at the same place.
    bool Continues(const EntryQuery& shorter) const;

    // The occurrences of the terms in one text, as [begin, end) byte offsets:
    // whole characters, in order, overlapping ones joined.
    using Range = std::pair<std::size_t, std::size_t>;
    std::vector<Range> Highlights(std::string_view cell) const;

    // The line of `text` (lines end at CR LF, CR or LF) where the first
    // occurrence of a term begins, without its line break; empty when no term
    // occurs in the text (the entry matched by its date or title).
    std::string_view FirstMatchingLine(std::string_view text) const;

    // True when every entry this query matches is sure to be matched by
    // `wider` too (each of its terms lies inside one of this query's), so
    // that a search may look only at what `wider` matched. What typing one
    // more letter does.
    bool Narrows(const EntryQuery& wider) const;

private:
    // Whether every tag occurs in the title or the text (from `from` on).
    bool HasTags(std::string_view title, std::string_view text, Place from) const;
    // The occurrences of the tags in a text.
    void AddTagRanges(std::string_view cell, std::vector<Range>& ranges) const;

    FoldMode m_mode = FoldMode::Caseless;
    std::vector<std::string> m_terms;
    std::vector<std::string> m_tags;
    int m_lastTerm = -1;  // the term the text ends in, -1 after a space
};
