// What the importers share: reading the source, making entries the way the
// diary keeps them, and putting them in order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "diary/DiaryLimits.h"
#include "diary/interchange/Import.h"
#include "platform/io/BoundedRead.h"

// Titles are cut at a word so that they keep at most this many characters.
inline constexpr std::size_t kTitleChars = 80;

// An entry on its way in, with what orders it among the others: its date
// and, where the source has one, its time of day ("YYYY-MM-DD HH:MM:SS").
struct DatedEntry {
    std::string when;
    DiaryEntryText entry;
};

// The entries, oldest first; entries of the same moment keep the source's
// order.
ImportResult OldestFirst(std::vector<DatedEntry> entries);
// Fails with `message`, its line breaks made spaces so that it is one line.
ImportResult ImportFailure(std::string message);
// A value from the source, for a message: in quotes, on one line, and cut
// short when long.
std::string Shown(std::string_view value);

// The whole file. On failure, `error` says why in one line naming `path`:
// also when it is no regular file (a FIFO is not waited for) or holds more
// than the memory the program may use allows when reading it takes
// `timesTheFile` times its size.
bool ReadSourceFile(const std::string& path, std::string& bytes, std::string& error,
                    int timesTheFile = kImportTimesTheFile);
// Why a source was not read (not TooLarge: see below), in one line.
std::string WhySourceIsNotRead(const std::string& path, const BoundedRead& read);
// The message for a source of `size` bytes (more than `most`).
std::string TooLargeToImport(const std::string& path, std::int64_t size, std::int64_t most);

// "YYYY-MM-DD" when the day exists, else "".
std::string DateText(int year, int month, int day);

// Every LF without a CR before it becomes CR LF.
std::string WithCrLf(std::string_view text);
// Without blank lines at the start and white space at the end.
std::string_view TrimBlankEdges(std::string_view text);
// Without white space at either end, line breaks inside made spaces.
std::string OneLine(std::string_view text);

// `line` cut at the last word boundary within kTitleChars characters (at a
// character when one word is longer), trailing white space removed.
std::string CutTitle(std::string_view line);
// The first line of `text` that is not blank, as a title.
std::string TitleFromText(std::string_view text);

// The entry as the diary keeps it: the text with CR LF line breaks and no
// blank edges, the title on one line, taken from the text when empty.
DiaryEntryText MakeEntry(std::string date, std::string_view title, std::string_view text);
// For sources whose first line (or paragraph) is the title: that line as
// the title and the rest as the text; a line too long for a title stays
// whole in the text and the title is cut from it.
DiaryEntryText MakeEntryFromFirstLine(std::string date, std::string_view firstLine, std::string_view rest);
// Another diary's tags ("walk", "@walk", "#walk", "long walk") as tags of
// this one ("#walk", "#long_walk": white space inside a name becomes "_");
// empty when a name makes no tag (a number, punctuation).
std::string TagFromLabel(std::string_view label);
// `text` with the tags of `labels` on a last line ("#walk #long_walk"),
// leaving out those the text carries already (compared as Find compares
// tags) and those that make no tag; `text` as it is when none is left.
std::string WithTagLine(std::string_view text, const std::vector<std::string>& labels);
// Neither a title nor a text (sources keep empty days that are no entries).
bool IsBlankEntry(const DiaryEntryText& entry);
