#include "diary/interchange/ImportSupport.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "diary/interchange/Utf8.h"
#include "diary/tags/TagScan.h"
#include "platform/io/BoundedRead.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsBreak(char c) { return c == '\r' || c == '\n'; }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

ImportResult OldestFirst(std::vector<DatedEntry> entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DatedEntry& a, const DatedEntry& b) { return a.when < b.when; });
    ImportResult result;
    result.ok = true;
    result.entries.reserve(entries.size());
    for (DatedEntry& dated : entries)
        result.entries.push_back(std::move(dated.entry));
    return result;
}

ImportResult ImportFailure(std::string message)
{
    for (char& c : message) {
        if (IsBreak(c))
            c = ' ';
    }
    ImportResult result;
    result.error = std::move(message);
    return result;
}

std::string Shown(std::string_view value)
{
    constexpr std::size_t kShownChars = 40;
    std::size_t end = 0;
    for (std::size_t chars = 0; end < value.size() && chars < kShownChars; ++chars)
        end += Utf8CharLength(value, end);
    return "\"" + OneLine(value.substr(0, end)) + (end < value.size() ? "...\"" : "\"");
}

bool ReadSourceFile(const std::string& path, std::string& bytes, std::string& error, int timesTheFile)
{
    const std::int64_t most = MostBytesToRead(timesTheFile);
    const BoundedRead read = ReadFileBounded(path, most, bytes);
    if (read.result == BoundedRead::TooLarge)
        error = TooLargeToImport(path, read.size, most);
    else if (!read.Ok())
        error = WhySourceIsNotRead(path, read);
    return read.Ok();
}

std::string WhySourceIsNotRead(const std::string& path, const BoundedRead& read)
{
    switch (read.result) {
    case BoundedRead::Folder: return path + " is a folder, not a file";
    case BoundedRead::NotAFile: return path + " is not a regular file (a FIFO or a device cannot be imported)";
    case BoundedRead::TooLarge: return path + " is too large to import";
    default: return "cannot read " + path + ": " + std::strerror(read.error);
    }
}

std::string TooLargeToImport(const std::string& path, std::int64_t size, std::int64_t most)
{
    return path + " is too large to import (" + MegabytesText(size) + "): Velmora may read at most " +
           MegabytesText(most) + " of it with the memory it may use now";
}

std::string DateText(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return {};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::string WithCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

std::string_view TrimBlankEdges(std::string_view text)
{
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    // Whole blank lines go from the start; the indentation of the first
    // line that has text stays.
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < text.size() && IsSpace(text[i]); ++i) {
        if (text[i] == '\n')
            lineStart = i + 1;
    }
    return text.substr(lineStart);
}

std::string OneLine(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += IsBreak(text[i]) ? ' ' : text[i];
    }
    return out;
}

std::string CutTitle(std::string_view line)
{
    std::size_t pos = 0;
    std::size_t chars = 0;
    std::size_t lastSpace = std::string_view::npos;  // where the words within the limit end
    while (pos < line.size() && chars < kTitleChars) {
        if (line[pos] == ' ' || line[pos] == '\t')
            lastSpace = pos;
        pos += Utf8CharLength(line, pos);
        ++chars;
    }
    std::string_view title = line;
    if (pos < line.size()) {
        // The limit falls inside the line: at a space there, the words
        // before it are whole.
        if (line[pos] == ' ' || line[pos] == '\t')
            title = line.substr(0, pos);
        else if (lastSpace != std::string_view::npos)
            title = line.substr(0, lastSpace);
        else
            title = line.substr(0, pos);
    }
    while (!title.empty() && IsSpace(title.back()))
        title.remove_suffix(1);
    return std::string(title);
}

std::string TitleFromText(std::string_view text)
{
    text = TrimBlankEdges(text);
    std::size_t end = 0;
    while (end < text.size() && !IsBreak(text[end]))
        ++end;
    return CutTitle(OneLine(text.substr(0, end)));
}

DiaryEntryText MakeEntry(std::string date, std::string_view title, std::string_view text)
{
    DiaryEntryText entry;
    entry.strDate = CString(std::move(date));
    entry.strText = CString(WithCrLf(TrimBlankEdges(text)));
    std::string oneLine = OneLine(title);
    entry.strTitle = CString(oneLine.empty() ? TitleFromText(entry.strText.view()) : std::move(oneLine));
    return entry;
}

DiaryEntryText MakeEntryFromFirstLine(std::string date, std::string_view firstLine, std::string_view rest)
{
    const std::string title = OneLine(firstLine);
    if (Utf8CharCount(title) <= kTitleChars)
        return MakeEntry(std::move(date), title, rest);
    std::string whole(firstLine);
    whole += '\n';
    whole += rest;
    return MakeEntry(std::move(date), CutTitle(title), whole);
}

bool IsBlankEntry(const DiaryEntryText& entry)
{
    return TrimBlankEdges(entry.strTitle.view()).empty() && TrimBlankEdges(entry.strText.view()).empty();
}

std::string TagFromLabel(std::string_view label)
{
    if (label.starts_with('#') || label.starts_with('@'))
        label.remove_prefix(1);
    const std::string_view trimmed = TrimBlankEdges(label);
    std::string name;
    bool inSpace = false;
    for (const char c : trimmed) {
        const bool space = c == ' ' || (c >= '\t' && c <= '\r');
        if (space && !inSpace)
            name += '_';
        else if (!space)
            name += c;
        inSpace = space;
    }
    return TagFromName(name);
}

std::string WithTagLine(std::string_view text, const std::vector<std::string>& labels)
{
    std::vector<std::string> keys;
    ScanTags(text, [&](TagSpan span) {
        keys.push_back(TagKey(text.substr(span.begin, span.end - span.begin), FoldMode::Caseless));
    });
    std::string line;
    for (const std::string& label : labels) {
        const std::string tag = TagFromLabel(label);
        if (tag.empty())
            continue;
        std::string key = TagKey(tag, FoldMode::Caseless);
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            continue;
        keys.push_back(std::move(key));
        line += (line.empty() ? "" : " ") + tag;
    }
    if (line.empty())
        return std::string(text);
    const std::string_view own = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    return std::string(own) + (own.empty() ? "" : "\n") + line;
}
