/*
 * Counts, for each tag, the entries that carry it. Each spelling met is folded once through
 * SpellingOf into a key from KeyOf; a spelling's uses count every occurrence, while a key's count
 * counts only entries, using lastEntry against the running entry number. Merge matches another
 * tally's keys and spellings to this one's by their strings, and Result gives each key its most
 * used spelling and sorts the keys.
 */
#include "diary/tags/TagList.h"

#include <algorithm>

#include "diary/tags/TagScan.h"

void TagTally::AddEntry(std::string_view title, std::string_view text)
{
    // Numbering entries from 1 leaves a lastEntry of 0 meaning no entry yet; title and text share
    // the number, so a tag in both counts once.
    ++m_entries;
    AddText(title);
    AddText(text);
}

void TagTally::AddText(std::string_view text)
{
    ScanTags(text, [&](TagSpan span) {
        const int spelling = SpellingOf(text.substr(span.begin, span.end - span.begin));
        Spelling& s = m_spellings[static_cast<std::size_t>(spelling)].second;
        // Every occurrence counts here, repeats within an entry too: uses only choose the spelling
        // that Result shows.
        ++s.uses;
        Key& key = m_keys[static_cast<std::size_t>(s.key)];
        // An entry that carries a tag twice counts once.
        if (key.lastEntry != m_entries) {
            key.lastEntry = m_entries;
            ++key.count;
        }
    });
}

int TagTally::SpellingOf(std::string_view tag)
{
    // Most tags are spelt as they were before: folding each spelling once
    // keeps folding out of the loop over the entries.
    const auto found = m_spellingIndex.find(tag);
    if (found != m_spellingIndex.end())
        return found->second;
    // Only an unseen spelling is folded; spellings that fold alike share one key.
    const int key = KeyOf(TagKey(tag, m_mode));
    const int id = static_cast<int>(m_spellings.size());
    m_spellings.push_back({std::string(tag), Spelling{key, 0}});
    m_spellingIndex.emplace(std::string(tag), id);
    return id;
}

int TagTally::KeyOf(const std::string& folded)
{
    const auto found = m_keyIndex.find(folded);
    if (found != m_keyIndex.end())
        return found->second;
    const int id = static_cast<int>(m_keys.size());
    m_keys.push_back({folded, 0, 0});
    m_keyIndex.emplace(folded, id);
    return id;
}

void TagTally::Merge(const TagTally& other)
{
    std::vector<int> keyMap(other.m_keys.size());
    for (std::size_t k = 0; k < other.m_keys.size(); ++k) {
        // Ids differ between tallies, so keys are matched by their folded strings, and keys this
        // tally lacks are added.
        keyMap[k] = KeyOf(other.m_keys[k].folded);
        m_keys[static_cast<std::size_t>(keyMap[k])].count += other.m_keys[k].count;
    }
    for (const auto& [spelt, s] : other.m_spellings) {
        // Spellings match by their written form; one unseen here is folded in this tally's mode.
        const int id = SpellingOf(spelt);
        m_spellings[static_cast<std::size_t>(id)].second.uses += s.uses;
    }
    m_entries += other.m_entries;
    // Entries of the two never overlap: the next one of this tally is new to every key.
    for (Key& key : m_keys)
        key.lastEntry = 0;
}

std::vector<TagCount> TagTally::Result() const
{
    // Each key's most used spelling; ties go to the first in byte order.
    std::vector<int> best(m_keys.size(), -1);
    for (std::size_t i = 0; i < m_spellings.size(); ++i) {
        const auto& [spelt, s] = m_spellings[i];
        int& b = best[static_cast<std::size_t>(s.key)];
        if (b < 0)
            b = static_cast<int>(i);
        else {
            const auto& [bestSpelt, bestUse] = m_spellings[static_cast<std::size_t>(b)];
            // With #Walk used 3 times and #walk 3 times, #Walk wins, as 'W' sorts before 'w'.
            if (s.uses > bestUse.uses || (s.uses == bestUse.uses && spelt < bestSpelt))
                b = static_cast<int>(i);
        }
    }
    std::vector<int> order;
    for (std::size_t k = 0; k < m_keys.size(); ++k) {
        if (m_keys[k].count > 0 && best[k] >= 0)
            order.push_back(static_cast<int>(k));
    }
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const Key& ka = m_keys[static_cast<std::size_t>(a)];
        const Key& kb = m_keys[static_cast<std::size_t>(b)];
        if (ka.count != kb.count)
            return ka.count > kb.count;
        if (ka.folded != kb.folded)
            return ka.folded < kb.folded;
        return m_spellings[static_cast<std::size_t>(best[static_cast<std::size_t>(a)])].first <
               m_spellings[static_cast<std::size_t>(best[static_cast<std::size_t>(b)])].first;
    });
    std::vector<TagCount> result;
    result.reserve(order.size());
    for (int k : order)
        result.push_back({m_spellings[static_cast<std::size_t>(best[static_cast<std::size_t>(k)])].first,
                          m_keys[static_cast<std::size_t>(k)].count});
    return result;
}

std::vector<TagCount> ListTags(const RowEditor& rows, FoldMode mode)
{
    TagTally tally(mode);
    const int n = rows.RowCount();
    // Column 1 goes in as the title and column 2 as the text; no other column is read.
    for (int row = 0; row < n; ++row)
        tally.AddEntry(rows.CellText(row, 1), rows.CellText(row, 2));
    return tally.Result();
}
