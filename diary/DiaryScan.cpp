/*
 * Walks a diary's bytes line by line without copying them, handing each dated DATE/TITLE/TEXT
 * group to the caller as views into the bytes. A small state machine checks that the lines follow
 * the writer's layout: CREATOR, then DATE, TITLE, TEXT and a blank line for each entry.
 * TurnLineBreaksInPlace separately rewrites a text's "<br>" marks as CR LF in a buffer the caller
 * owns.
 */
#include "diary/DiaryScan.h"

#include <cstring>

namespace {

constexpr std::string_view kBreak = "<br>";

// What the writer puts on the next line: the file is understood while its
// lines, trimmed, are exactly what the writer would give back, in turn.
enum class Expect { Creator,
                    Date,
                    Title,
                    Text,
                    Blank };

}  // namespace

DiaryReadResult ScanDiaryText(std::string_view bytes, const std::function<void(const DiaryEntryView&)>& onEntry,
                              const std::function<void(std::size_t)>& onProgress)
{
    DiaryReadResult result;
    bool endedAtMark = false;
    const std::string_view text = TextBeforeEndMark(bytes, endedAtMark);

    DiaryEntryView entry;
    bool bareLineFeed = false;
    bool writerLines = true;
    Expect expect = Expect::Creator;
    std::size_t nextProgress = kReadProgressEvery;
    const auto take = [&] {
        // An entry without a date is never inserted.
        if (entry.date.empty())
            return;
        ++result.entries;
        onEntry(entry);
    };
    const char* const base = text.data();
    std::size_t start = 0;
    while (start < text.size()) {
        const auto* feed = static_cast<const char*>(std::memchr(base + start, '\n', text.size() - start));
        const std::size_t stop = feed ? static_cast<std::size_t>(feed - base) : text.size();
        // The line as text mode gives it, less trailing white space (the
        // CR of a CR LF among it).
        if (feed && (stop == start || base[stop - 1] != '\r'))
            bareLineFeed = true;
        // Trimming also drops the CR of a CR LF, so the bare-feed test just above has to read the
        // untrimmed byte before the feed.
        const std::string_view line = TrimDiaryBlanks(text.substr(start, stop - start));
        const std::size_t equals = line.find('=');
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1);
        if (key == "DATE") {
            take();
            // A new DATE ends the previous group and starts with an empty title and text, so a
            // group never inherits the entry before it.
            entry = DiaryEntryView{value, {}, {}};
        } else if (key == "TITLE") {
            entry.title = value;
        } else if (key == "TEXT") {
            entry.text = value;
        }
        // Once a line departs from the writer's layout, writerLines stays false and expect is no
        // longer advanced.
        if (writerLines) {
            switch (expect) {
            case Expect::Creator:
                writerLines = line == kDiaryCreatorLine;
                expect = Expect::Date;
                break;
            case Expect::Date:
                // equals == 4 rules out a bare "DATE" line with no "=", whose key also reads
                // "DATE". An empty date fails, since an entry without one is never taken, so the
                // writer could not have written it.
                writerLines = equals == 4 && key == "DATE" && !value.empty();
                expect = Expect::Title;
                break;
            case Expect::Title:
                writerLines = equals == 5 && key == "TITLE";
                expect = Expect::Text;
                break;
            case Expect::Text:
                writerLines = equals == 4 && key == "TEXT";
                expect = Expect::Blank;
                break;
            case Expect::Blank:
                writerLines = line.empty();
                expect = Expect::Date;
                break;
            }
        }
        start = feed ? stop + 1 : text.size();
        if (onProgress && start >= nextProgress) {
            onProgress(start);
            nextProgress = start + kReadProgressEvery;
        }
    }
    // The check below wants expect still at Blank, meaning the last line was a TEXT line ending in
    // a line feed, unless there was no text at all.
    take();
    // The writer ends its last line, and writes nothing at all for no entry.
    result.understood = !bareLineFeed && !endedAtMark &&
                        (text.empty() || (writerLines && text.back() == '\n' && expect == Expect::Blank));
    return result;
}

std::size_t TurnLineBreaksInPlace(char* text, std::size_t size)
{
    const std::string_view view(text, size);
    std::size_t from = view.find(kBreak);
    // Without any break, the bytes are left as they are and the size is returned unchanged.
    if (from == std::string_view::npos)
        return size;
    // Each four-byte "<br>" becomes two bytes, so `to` stays behind `from` and memmove only writes
    // over bytes already read. For "a<br>b" (6 bytes), CR LF lands at offsets 1 and 2, "b" moves
    // to 3, and the result is 4.
    std::size_t to = from;
    while (from != std::string_view::npos) {
        text[to++] = '\r';
        text[to++] = '\n';
        from += kBreak.size();
        const std::size_t next = view.find(kBreak, from);
        const std::size_t stop = next == std::string_view::npos ? size : next;
        std::memmove(text + to, text + from, stop - from);
        to += stop - from;
        from = next;
    }
    return to;
}
