// Words as the statistics count them: the segments between Unicode word
// boundaries (ICU's word break iterator) that hold a letter or a digit; in
// scripts written without spaces (Han, Hiragana, Katakana) each character
// is a word. A byte that is not UTF-8 counts as a letter, so it is part of
// the word it stands in (or a word of its own).
// The rules are in docs/STATISTICS.md.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

class WordCounter {
public:
    WordCounter();
    ~WordCounter();
    WordCounter(const WordCounter&) = delete;
    WordCounter& operator=(const WordCounter&) = delete;

    // The words of a text; with `breakMarks`, "<br>" is a line break (an
    // entry's text field: the rows hold line breaks as CR LF, but a "<br>"
    // typed in this run is one after the next save).
    long long Count(std::string_view text, bool breakMarks = false);
    // The words of an entry: its title and its text, not its date.
    long long CountEntry(std::string_view title, std::string_view text) { return Count(title) + Count(text, true); }

private:
    struct Breaker;
    std::unique_ptr<Breaker> m_breaker;
    std::vector<char16_t> m_units;  // the text as UTF-16, reused
};
