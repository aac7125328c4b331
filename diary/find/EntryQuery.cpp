#include "diary/find/EntryQuery.h"

#include <string.h>

#include <algorithm>

#include "diary/tags/TagScan.h"

namespace {

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Where `term` first occurs in `folded` at or after `from`; npos when not.
std::size_t Find(std::string_view folded, const std::string& term, std::size_t from = 0)
{
    if (from > folded.size())
        return std::string_view::npos;
    const void* hit = memmem(folded.data() + from, folded.size() - from, term.data(), term.size());
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - folded.data()) : std::string_view::npos;
}

// Scratch room for folded texts, one per thread: nothing of them outlives a call.
struct Scratch {
    std::string folded;
    std::vector<FoldSource> sources;
};

Scratch& ScratchSpace()
{
    thread_local Scratch scratch;
    scratch.folded.clear();
    scratch.sources.clear();
    return scratch;
}

}  // namespace

EntryQuery EntryQuery::Parse(std::string_view text, bool matchCase)
{
    EntryQuery query;
    query.m_mode = matchCase ? FoldMode::Exact : FoldMode::Caseless;
    std::string folded;
    auto addTerm = [&query, &folded](std::string_view raw, bool quoted) {
        if (!quoted && IsWholeTag(raw)) {
            std::string key = TagKey(raw, query.m_mode);
            if (std::find(query.m_tags.begin(), query.m_tags.end(), key) == query.m_tags.end())
                query.m_tags.push_back(std::move(key));
            return std::string();
        }
        folded.clear();
        FoldText(raw, query.m_mode, folded);
        // Folding made every run of white space one space.
        std::string_view term = folded;
        if (!term.empty() && term.front() == ' ')
            term.remove_prefix(1);
        if (!term.empty() && term.back() == ' ')
            term.remove_suffix(1);
        if (!term.empty() && std::find(query.m_terms.begin(), query.m_terms.end(), term) == query.m_terms.end())
            query.m_terms.emplace_back(term);
        return std::string(term);
    };
    std::string last;  // the term the text ends in, being typed
    bool inPhrase = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        if (end || text[i] == '"' || (!inPhrase && IsSpace(text[i]))) {
            if (i > start) {
                std::string term = addTerm(text.substr(start, i - start), inPhrase);
                if (end)
                    last = std::move(term);
            }
            if (!end && text[i] == '"')
                inPhrase = !inPhrase;
            start = i + 1;
        }
    }
    // The longest term is the least likely to occur: a miss is found first.
    std::stable_sort(query.m_terms.begin(), query.m_terms.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    const auto at = std::find(query.m_terms.begin(), query.m_terms.end(), last);
    query.m_lastTerm = last.empty() || at == query.m_terms.end() ? -1 : static_cast<int>(at - query.m_terms.begin());
    return query;
}

bool EntryQuery::Matches(std::string_view date, std::string_view title, std::string_view text) const
{
    return MatchesFrom(date, title, text, Place{}, false, nullptr);
}

bool EntryQuery::MatchesFrom(std::string_view date, std::string_view title, std::string_view text, Place from,
                             bool lastOnly, Place* last) const
{
    if (Empty() || (lastOnly && m_lastTerm < 0))
        return false;
    // Tags first: they are few and looked for without folding the texts
    // (while the word being typed alone is looked for, they are known to be there).
    if (!lastOnly && !m_tags.empty()) {
        if (!HasTags(title, text, from))
            return false;
        if (m_terms.empty())
            return true;
    }
    // Folded a piece at a time, each piece looked through as soon as it is
    // folded: most entries that match do so early, and need no more.
    thread_local std::vector<char> room;
    thread_local std::vector<char> found;
    thread_local std::vector<std::pair<std::size_t, Place>> pieces;  // where each piece's folded bytes begin
    const std::size_t needed = FoldRoom(date.size()) + FoldRoom(title.size()) + FoldRoom(text.size()) + 2;
    if (room.size() < needed)
        room.resize(needed);
    found.assign(m_terms.size(), lastOnly ? 1 : 0);
    std::size_t pending = m_terms.size();
    if (lastOnly) {
        found[static_cast<std::size_t>(m_lastTerm)] = 0;
        pending = 1;
    }
    pieces.clear();
    char* const folded = room.data();
    std::size_t size = 0;
    bool afterSpace = false;
    auto piece = [&](std::string_view raw, Place place) {
        const std::size_t start = size;
        pieces.emplace_back(start, place);
        size += FoldInto(raw, m_mode, folded + size, afterSpace);
        for (std::size_t t = 0; t < m_terms.size(); ++t) {
            if (found[t])
                continue;
            const std::string& term = m_terms[t];
            // A term may begin in an earlier piece and end in this one.
            const std::size_t lookFrom = start >= term.size() - 1 ? start - (term.size() - 1) : 0;
            const void* hit = memmem(folded + lookFrom, size - lookFrom, term.data(), term.size());
            if (!hit)
                continue;
            found[t] = 1;
            --pending;
            if (last && static_cast<int>(t) == m_lastTerm) {
                const auto at = static_cast<std::size_t>(static_cast<const char*>(hit) - folded);
                auto it = pieces.end();
                while (it != pieces.begin() && (it - 1)->first > at)
                    --it;
                *last = (it - 1)->second;
            }
        }
        return pending == 0;
    };
    auto nextField = [&] {
        folded[size++] = kFoldSeparator;
        afterSpace = false;
    };
    if (from.field == 0) {
        if (piece(date, {0, 0}))
            return true;
        nextField();
    }
    if (from.field <= 1) {
        if (piece(title, {1, 0}))
            return true;
        nextField();
    }
    // The text in pieces, small first (most matches are found early) and
    // growing, each cut before a byte that starts a character, so that no
    // character is cut in two.
    std::size_t offset = from.field == 2 ? std::min<std::size_t>(from.offset, text.size()) : 0;
    std::size_t pieceSize = 32;
    while (offset < text.size()) {
        std::size_t cut = std::min(offset + pieceSize, text.size());
        pieceSize = std::min<std::size_t>(pieceSize * 2, 256);
        while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            ++cut;
        if (piece(text.substr(offset, cut - offset), {2, static_cast<std::uint32_t>(offset)}))
            return true;
        offset = cut;
    }
    return false;
}

bool EntryQuery::HasTags(std::string_view title, std::string_view text, Place from) const
{
    thread_local std::vector<char> found;
    thread_local std::string folded;
    found.assign(m_tags.size(), 0);
    std::size_t pending = m_tags.size();
    auto look = [&](std::string_view field) {
        ScanTags(field, [&](TagSpan span) {
            if (pending == 0)
                return;
            folded.clear();
            FoldText(field.substr(span.begin, span.end - span.begin), m_mode, folded);
            for (std::size_t t = 0; t < m_tags.size(); ++t) {
                if (!found[t] && m_tags[t] == folded) {
                    found[t] = 1;
                    --pending;
                }
            }
        });
        return pending == 0;
    };
    // Looked for whole: only the word being typed is looked for from a place.
    if (from.field <= 1 && look(title))
        return true;
    return look(text);
}

void EntryQuery::AddTagRanges(std::string_view cell, std::vector<Range>& ranges) const
{
    if (m_tags.empty())
        return;
    std::string folded;
    ScanTags(cell, [&](TagSpan span) {
        folded.clear();
        FoldText(cell.substr(span.begin, span.end - span.begin), m_mode, folded);
        if (std::find(m_tags.begin(), m_tags.end(), folded) != m_tags.end())
            ranges.emplace_back(span.begin, span.end);
    });
}

bool EntryQuery::Continues(const EntryQuery& shorter) const
{
    if (m_mode != shorter.m_mode || m_lastTerm < 0 || shorter.m_lastTerm < 0 || m_tags != shorter.m_tags ||
        m_terms.size() != shorter.m_terms.size() ||
        !m_terms[static_cast<std::size_t>(m_lastTerm)].starts_with(shorter.m_terms[static_cast<std::size_t>(shorter.m_lastTerm)]))
        return false;
    // Every other term the same.
    for (std::size_t t = 0; t < m_terms.size(); ++t) {
        if (static_cast<int>(t) == m_lastTerm)
            continue;
        const auto same = std::find(shorter.m_terms.begin(), shorter.m_terms.end(), m_terms[t]);
        if (same == shorter.m_terms.end() || same - shorter.m_terms.begin() == shorter.m_lastTerm)
            return false;
    }
    return true;
}

std::vector<EntryQuery::Range> EntryQuery::Highlights(std::string_view cell) const
{
    std::vector<Range> ranges;
    if (Empty())
        return ranges;
    AddTagRanges(cell, ranges);
    Scratch& scratch = ScratchSpace();
    FoldTextMapped(cell, m_mode, scratch.folded, scratch.sources);
    for (const std::string& term : m_terms) {
        for (std::size_t at = Find(scratch.folded, term); at != std::string_view::npos;
             at = Find(scratch.folded, term, at + term.size()))
            ranges.emplace_back(scratch.sources[at].begin, scratch.sources[at + term.size() - 1].end);
    }
    std::sort(ranges.begin(), ranges.end());
    std::vector<Range> joined;
    for (const Range& range : ranges) {
        if (!joined.empty() && range.first <= joined.back().second)
            joined.back().second = std::max(joined.back().second, range.second);
        else
            joined.push_back(range);
    }
    return joined;
}

std::string_view EntryQuery::FirstMatchingLine(std::string_view text) const
{
    Scratch& scratch = ScratchSpace();
    FoldTextMapped(text, m_mode, scratch.folded, scratch.sources);
    std::size_t first = std::string_view::npos;
    for (const std::string& term : m_terms)
        first = std::min(first, Find(scratch.folded, term));
    std::size_t at = first == std::string_view::npos ? first : scratch.sources[first].begin;
    std::vector<Range> tags;
    AddTagRanges(text, tags);
    if (!tags.empty())
        at = std::min(at, tags.front().first);
    if (at == std::string_view::npos)
        return {};
    const std::size_t lineStart = text.find_last_of("\r\n", at);
    const std::size_t begin = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
    return text.substr(begin, end - begin);
}

bool EntryQuery::Narrows(const EntryQuery& wider) const
{
    if (Empty() || wider.Empty() || m_mode != wider.m_mode)
        return false;
    // A tag of the wider query must be one of these; a word of it may lie
    // inside a tag of these too (where the tag is, its text is).
    const bool tags = std::all_of(wider.m_tags.begin(), wider.m_tags.end(), [this](const std::string& w) {
        return std::find(m_tags.begin(), m_tags.end(), w) != m_tags.end();
    });
    return tags && std::all_of(wider.m_terms.begin(), wider.m_terms.end(), [this](const std::string& w) {
               auto inside = [&w](const std::string& t) { return t.find(w) != std::string::npos; };
               return std::any_of(m_terms.begin(), m_terms.end(), inside) || std::any_of(m_tags.begin(), m_tags.end(), inside);
           });
}
