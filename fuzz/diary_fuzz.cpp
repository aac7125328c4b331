// Fuzzes every reader of bytes that come from outside: the first input
// byte picks the target (modulo their number, see kTargets), the rest is its
// input. VELMORA_FUZZ_TARGET=<name> keeps to one target (tools/fuzz).
// This file holds the diary file's reader and writer and the report's
// replacements:
//  - diary: the rest is a "vl.dat". Read it as the program does (text-mode
//    lines, groups of DATE/TITLE/TEXT), write the entries as the program
//    does, read that again: the same entries must come back. When the check
//    that runs while reading says the file was fully understood, writing
//    must give back the file itself, but for trailing white space of lines.
//    Reading the bytes in place (ScanDiaryText, the start's reader) must give
//    the very entries and "understood" that the line reader gives.
//  - replace: the rest is a template, a placeholder and a value, split at
//    the first two NUL bytes. ReplaceWithin with no limit must do what
//    CString::Replace does, PageSize must foretell the page's length, and a
//    limit below the result must leave the text alone.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "diary/DiaryRead.h"
#include "diary/DiaryScan.h"
#include "diary/DiaryWrite.h"
#include "report/ReportSize.h"
#include "platform/io/TextFile.h"
#include "platform/io/WholeFile.h"

namespace {

struct ReadResult {
    std::vector<DiaryEntryText> entries;
    bool understood = false;
};

ReadResult ReadDiary(const std::string& name)
{
    ReadResult result;
    const WholeFile file = ReadFileWhole(name);
    if (!file.opened || file.readError)
        std::abort();
    result.understood =
        ReadDiaryText(file.bytes, [&](DiaryEntryText& entry) { result.entries.push_back(entry); }).understood;
    return result;
}

void WriteDiary(const std::string& name, const std::vector<DiaryEntryText>& entries)
{
    CTextOutStream file{CString(name)};
    if (file.fail())
        std::abort();
    DiaryWriter writer(file);
    for (const DiaryEntryText& e : entries)
        writer.Entry(e.strDate.view(), e.strTitle.view(), e.strText.view());
    if (!file.close())
        std::abort();
}

// The file with the trailing blanks of every line taken off, as the reader
// sees it: lines end at LF, and the blanks are the reader's own (a CR before
// the LF among them).
std::string TrimLines(std::string_view bytes)
{
    std::string out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const bool bFeed = end != std::string_view::npos;
        if (!bFeed)
            end = bytes.size();
        out.append(TrimDiaryBlanks(bytes.substr(start, end - start)));
        if (bFeed)
            out += '\n';
        start = end + 1;
    }
    return out;
}

bool Same(const std::vector<DiaryEntryText>& a, const std::vector<DiaryEntryText>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].strDate != b[i].strDate || a[i].strTitle != b[i].strTitle || a[i].strText != b[i].strText)
            return false;
    }
    return true;
}

// The entries and "understood" of the in-place reader, each text turned
// where it lies in a copy of the bytes.
ReadResult ScanInPlace(std::string_view bytes)
{
    std::string buffer(bytes);
    ReadResult result;
    result.understood = ScanDiaryText(buffer, [&](const DiaryEntryView& entry) {
                            std::string_view text = entry.text;
                            if (!text.empty()) {
                                char* at = buffer.data() + (text.data() - buffer.data());
                                text = std::string_view(at, TurnLineBreaksInPlace(at, text.size()));
                            }
                            result.entries.push_back({CString(entry.date), CString(entry.title), CString(text)});
                        }).understood;
    return result;
}

}  // namespace

void FuzzDiary(std::string_view bytes)
{
    const std::string input = FuzzFolder() + "/input.dat";
    const std::string output = FuzzFolder() + "/output.dat";
    WriteFuzzFile(input, bytes);
    const ReadResult first = ReadDiary(input);
    const ReadResult scanned = ScanInPlace(bytes);
    if (!Same(first.entries, scanned.entries) || first.understood != scanned.understood) {
        std::fprintf(stderr, "the in-place reader differs from the line reader\n");
        std::abort();
    }
    WriteDiary(output, first.entries);
    const ReadResult second = ReadDiary(output);
    if (!Same(first.entries, second.entries)) {
        std::fprintf(stderr, "entries changed by writing and reading them again\n");
        std::abort();
    }
    if (!second.understood) {
        std::fprintf(stderr, "the writer's own output was not understood\n");
        std::abort();
    }
    if (first.understood && TrimLines(ReadFuzzFile(output)) != TrimLines(bytes)) {
        std::fprintf(stderr, "a file called understood was written back differently\n");
        std::abort();
    }
}

void FuzzReplace(std::string_view bytes)
{
    const std::size_t a = bytes.find('\0');
    const std::size_t b = a == std::string_view::npos ? a : bytes.find('\0', a + 1);
    if (b == std::string_view::npos)
        return;
    const std::string_view text = bytes.substr(0, a);
    const std::string_view placeholder = bytes.substr(a + 1, b - a - 1);
    const std::string_view value = bytes.substr(b + 1);
    if (placeholder.empty())
        return;

    CString expected(text);
    expected.Replace(placeholder, value);
    CString replaced(text);
    if (!ReplaceWithin(replaced, placeholder, value, INT64_MAX) || replaced != expected)
        std::abort();
    // A limit one byte short of the result refuses and leaves the text alone.
    CString limited(text);
    if (ReplaceWithin(limited, placeholder, value, expected.GetLength() - 1) || limited != CString(text))
        std::abort();

    // PageSize foretells "#DATA#" then "#COUNT#" replaced in the template.
    CString page(text);
    page.Replace("#DATA#", value);
    page.Replace("#COUNT#", placeholder);
    if (PageSize(text, value, placeholder) != page.GetLength())
        std::abort();
}

namespace {

struct Target {
    const char* name;
    void (*run)(std::string_view);
};
// Appended to, never reordered: the corpus files start with these numbers.
const Target kTargets[] = {
    {"diary", FuzzDiary},
    {"replace", FuzzReplace},
    {"journal", FuzzJournal},
    {"sealed-diary", FuzzSealedDiary},
    {"velmora-json", FuzzVelmoraJson},
    {"minidiary", FuzzMiniDiary},
    {"jrnl", FuzzJrnl},
    {"dayone", FuzzDayOne},
    {"rednotebook", FuzzRedNotebook},
    {"almanah", FuzzAlmanah},
    {"lifeograph", FuzzLifeograph},
    {"find-query", FuzzFindQuery},
    {"conflict-name", FuzzConflictName},
    {"merge", FuzzMerge},
};
constexpr std::size_t kTargetCount = sizeof kTargets / sizeof kTargets[0];

// The one target VELMORA_FUZZ_TARGET names; kTargetCount for all.
std::size_t OnlyTarget()
{
    static const std::size_t only = [] {
        const char* name = std::getenv("VELMORA_FUZZ_TARGET");
        if (!name || !*name)
            return kTargetCount;
        for (std::size_t i = 0; i < kTargetCount; ++i) {
            if (std::string_view(name) == kTargets[i].name)
                return i;
        }
        std::fprintf(stderr, "VELMORA_FUZZ_TARGET: no target is called %s\n", name);
        std::exit(2);
    }();
    return only;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t target = data[0] % kTargetCount;
    if (OnlyTarget() != kTargetCount && target != OnlyTarget())
        return -1;  // not kept in the corpus
    kTargets[target].run(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
