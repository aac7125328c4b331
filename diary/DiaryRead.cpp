/*
 * Splits a diary's bytes into text-mode lines and feeds each line to a DiaryFormatCheck and a
 * DiaryGroupReader. When the reader completes an entry, it goes to the check first, then is
 * counted, then is passed to the caller.
 */
#include "diary/DiaryRead.h"

std::string_view TextBeforeEndMark(std::string_view bytes, bool& endedAtMark)
{
    constexpr char kMark = 26;  // Ctrl-Z
    std::size_t end = bytes.size();
    // Only a trailing run is dropped: a file ending in two marks loses both, but a mark followed
    // by any other byte stays text.
    while (end > 0 && bytes[end - 1] == kMark)
        --end;
    endedAtMark = end < bytes.size();
    return bytes.substr(0, end);
}

DiaryReadResult ReadDiaryText(std::string_view bytes, const std::function<void(DiaryEntryText&)>& onEntry,
                              const std::function<void(std::size_t)>& onProgress)
{
    DiaryReadResult result;
    bool endedAtMark = false;
    const std::string_view text = TextBeforeEndMark(bytes, endedAtMark);

    DiaryGroupReader reader;
    DiaryFormatCheck check;
    DiaryEntryText entry;
    std::int64_t bareLineFeeds = 0;
    std::string line;
    std::size_t nextProgress = kReadProgressEvery;
    const auto take = [&] {
        check.Entry(entry.strDate, entry.strTitle, entry.strText);
        ++result.entries;
        onEntry(entry);
    };
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lineFeed = text.find('\n', start);
        const std::size_t stop = lineFeed == std::string_view::npos ? text.size() : lineFeed;
        std::string_view raw = text.substr(start, stop - start);
        // The line as text mode gives it: a CR just before the line feed goes.
        line.assign(raw);
        // A last line without a line feed gets no LF appended, and DiaryFormatCheck::Line then
        // marks the file as not understood.
        if (lineFeed != std::string_view::npos) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            else
                ++bareLineFeeds;
            line += '\n';
        }
        check.Line(line);
        if (reader.Line(CString(line), entry))
            take();
        start = lineFeed == std::string_view::npos ? text.size() : lineFeed + 1;
        // Progress is reported at most once per kReadProgressEvery bytes, counted from the offset
        // last reported.
        if (onProgress && start >= nextProgress) {
            onProgress(start);
            nextProgress = start + kReadProgressEvery;
        }
    }
    // The last group has no DATE after it to end it, so it is taken here if it had a date.
    if (reader.Finish(entry))
        take();
    result.understood = check.Understood(bareLineFeeds, endedAtMark);
    return result;
}
