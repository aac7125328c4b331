// The pieces of the "vl.dat" format that the reader, the writer and the
// check of what was understood share.
#pragma once

#include <string>
#include <string_view>

#include "platform/io/CString.h"

// The white space at the end of a line that is not part of the line: the
// reader trims it, and a file that differs from the writer's output only in
// it counts as understood. Space, tab, CR, LF, VT and FF, as TrimRight has it.
// (The fuzz target's property uses this too, so the two cannot disagree.)
bool IsDiaryBlank(char c);
std::string_view TrimDiaryBlanks(std::string_view line);

// One line as the reader takes it: trailing white space trimmed, split at
// its first "=" into key and value (a line without "=" is all key).
struct DiaryLine {
    CString strKey;
    CString strValue;
};
DiaryLine ParseDiaryLine(CString strLine);

// Gathers the lines of the file into entries: a DATE line starts an entry
// (and ends the one before it, if that one had a date), TITLE and TEXT lines
// fill it, every other line is ignored. A new entry starts empty, so a group
// without a TITLE or TEXT line never inherits the previous entry's.
struct DiaryEntryText {
    CString strDate;
    CString strTitle;
    CString strText;  // line breaks as CR LF
};
class DiaryGroupReader {
public:
    // Takes one line as read; true when it ended an entry, given in `done`.
    bool Line(const CString& strLine, DiaryEntryText& done);
    // After the last line: true when an entry was still open.
    bool Finish(DiaryEntryText& done);

private:
    DiaryEntryText m_entry;
};

// The line written first, before the first entry.
inline constexpr std::string_view kDiaryCreatorLine = "CREATOR=VL 1.0";

// Appends one entry's group as the writer makes it, before the text-mode
// translation: "\nDATE=...\nTITLE=...\nTEXT=...\n", every line break of the
// text as "<br>", a line feed in a date or title as a space.
void AppendDiaryRecord(std::string& out, std::string_view date, std::string_view title, std::string_view text);

// Finds out, while a file is read, whether its bytes are exactly what the
// writer would give back for the entries read from it, but for the trailing
// white space of lines, which the reader trims. Lines and entries are fed
// as they come; nothing is kept but what is not yet matched.
class DiaryFormatCheck {
public:
    // A line as read (text mode), with its line feed if it had one.
    void Line(std::string_view line);
    // An entry the reader inserted, with the texts it inserted.
    void Entry(const CString& strDate, const CString& strTitle, const CString& strText);
    // After the last line: whether everything matched. Line feeds without a
    // CR before them and a Ctrl-Z end mark are bytes the writer never makes.
    bool Understood(long long bareLineFeeds, bool endedAtMark);

private:
    void Match(std::string_view canonical);

    std::string m_pending;  // lines read, trailing white space trimmed, LF-ended
    std::size_t m_matched = 0;
    std::string m_record;
    bool m_ok = true;
    bool m_anyEntry = false;
};
