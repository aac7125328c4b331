// RedNotebook keeps a data folder with one YAML file per month, "YYYY-MM.txt",
// mapping each day's number to its content: "text" (the day's text, which
// holds its #tags) and the day's categories, each a map of its entries (or
// null for a category without entries). Categories go into the text as
// RedNotebook's own plain export lists them, and their names as tags on a
// last line (#hashtags are in the text already).
#include <algorithm>
#include <cstdint>
#include <streambuf>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include "diary/interchange/ImportSupport.h"
#include "diary/interchange/Importers.h"
#include "platform/io/FileSystem.h"

namespace {

// "YYYY-MM.txt" with a real month.
bool IsMonthFileName(const std::string& name, int& year, int& month)
{
    if (name.size() != 11 || name[4] != '-' || name.substr(7) != ".txt")
        return false;
    for (const std::size_t i : {0, 1, 2, 3, 5, 6}) {
        if (name[i] < '0' || name[i] > '9')
            return false;
    }
    year = std::stoi(name.substr(0, 4));
    month = std::stoi(name.substr(5, 2));
    return month >= 1 && month <= 12;
}

std::string ScalarText(const YAML::Node& node) { return node.IsScalar() ? node.Scalar() : std::string(); }

// A category's entries as "- entry" lines, entries of entries indented.
void AppendCategoryEntries(std::string& out, const YAML::Node& entries, const std::string& indent)
{
    if (entries.IsMap()) {
        for (const auto& item : entries) {
            out += indent + "- " + ScalarText(item.first) + "\n";
            AppendCategoryEntries(out, item.second, indent + "  ");
        }
    } else if (entries.IsSequence()) {
        for (const auto& item : entries)
            AppendCategoryEntries(out, item, indent);
    } else if (entries.IsScalar()) {
        out += indent + "- " + entries.Scalar() + "\n";
    }
}

// Bytes read as a stream, in place.
class BytesBuffer : public std::streambuf {
public:
    explicit BytesBuffer(std::string& bytes) { setg(bytes.data(), bytes.data(), bytes.data() + bytes.size()); }
};

// What is refused in a month file before its nodes are built. An alias
// (*name): RedNotebook writes none; one that refers to its own node makes
// the node tree a loop, and nested ones multiply, so that a few lines
// stand for gigabytes. And more nodes than any month has: each takes
// hundreds of bytes, and a file of tiny ones would take hundreds of times
// its size.
class MonthScan : public YAML::EventHandler {
public:
    // A month of 31 days, each with its text and categories of many entries.
    static constexpr std::int64_t kMostNodes = 100000;
    struct TooManyNodes {};

    bool aliasFound = false;
    YAML::Mark aliasAt;

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override
    {
        if (!aliasFound)
            aliasAt = mark;
        aliasFound = true;
    }
    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark&, YAML::anchor_t) override { Count(); }
    void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t, const std::string&) override { Count(); }
    void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override
    {
        Count();
    }
    void OnSequenceEnd() override {}
    void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override
    {
        Count();
    }
    void OnMapEnd() override {}

private:
    void Count()
    {
        if (++m_nodes > kMostNodes)
            throw TooManyNodes{};
    }
    std::int64_t m_nodes = 0;
};

// One month file's days, appended to `entries`.
bool ReadMonth(const std::string& file, int year, int month, std::vector<DatedEntry>& entries, std::string& error)
{
    // yaml-cpp holds a token or a node of hundreds of bytes for every few
    // bytes of the file: 40 MB of a flow list ("[a,a,...]") took 5.4 GB.
    constexpr int kYamlTimesTheFile = 256;
    std::string bytes;
    if (!ReadSourceFile(file, bytes, error, kYamlTimesTheFile))
        return false;
    YAML::Node days;
    try {
        BytesBuffer buffer(bytes);
        std::istream stream(&buffer);
        YAML::Parser parser(stream);
        MonthScan scan;
        while (!scan.aliasFound && parser.HandleNextDocument(scan)) {
        }
        if (scan.aliasFound) {
            error = file + " uses a YAML alias (at line " + std::to_string(scan.aliasAt.line + 1) +
                    "), which RedNotebook does not write: it was not read";
            return false;
        }
        days = YAML::Load(bytes);
    } catch (const MonthScan::TooManyNodes&) {
        error = file + " holds more than " + std::to_string(MonthScan::kMostNodes) +
                " YAML nodes, more than any RedNotebook month: it was not read";
        return false;
    } catch (const YAML::Exception& e) {
        error = file + " is not valid YAML (" + e.msg + " at line " + std::to_string(e.mark.line + 1) + ")";
        return false;
    }
    if (days.IsNull())
        return true;
    if (!days.IsMap()) {
        error = file + " is not a RedNotebook month (no days in it)";
        return false;
    }
    for (const auto& day : days) {
        const std::string key = ScalarText(day.first);
        const bool numeric = !key.empty() && key.size() <= 2 && std::all_of(key.begin(), key.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        const std::string date = numeric ? DateText(year, month, std::stoi(key)) : std::string();
        if (date.empty()) {
            error = file + ": " + Shown(key) + " is not a day of the month";
            return false;
        }
        if (!day.second.IsMap() && !day.second.IsNull()) {
            error = file + ": day " + key + " is not a RedNotebook day";
            return false;
        }
        std::string text;
        std::string categories;
        std::vector<std::string> names;
        if (day.second.IsMap()) {
            for (const auto& part : day.second) {
                const std::string name = ScalarText(part.first);
                if (name == "text") {
                    text = ScalarText(part.second);
                } else {
                    categories += "- " + name + "\n";
                    names.push_back(name);
                    AppendCategoryEntries(categories, part.second, "  ");
                }
            }
        }
        if (!categories.empty()) {
            const std::string_view ownText = TrimBlankEdges(text);
            text = WithTagLine(std::string(ownText) + (ownText.empty() ? "" : "\n\n") + categories, names);
        }
        DiaryEntryText entry = MakeEntry(date, "", text);
        if (!IsBlankEntry(entry))
            entries.push_back({date, std::move(entry)});
    }
    return true;
}

}  // namespace

ImportResult ImportRedNotebook(const std::string& path)
{
    struct Month {
        std::string file;
        int year, month;
    };
    std::vector<Month> months;
    int year = 0;
    int month = 0;
    if (IsFolder(path)) {
        for (const std::string& name : FolderNames(path)) {
            if (IsMonthFileName(name, year, month))
                months.push_back({JoinPath(path, name), year, month});
        }
        if (months.empty())
            return ImportFailure(path + " holds no RedNotebook month files (YYYY-MM.txt)");
    } else if (IsMonthFileName(BaseNameOf(path), year, month)) {
        months.push_back({path, year, month});
    } else if (!NameExists(path)) {
        return ImportFailure(path + " does not exist");
    } else {
        return ImportFailure(path + " is neither a RedNotebook data folder nor one of its month files (YYYY-MM.txt)");
    }
    std::sort(months.begin(), months.end(), [](const Month& a, const Month& b) { return a.file < b.file; });
    std::vector<DatedEntry> entries;
    std::string error;
    for (const Month& m : months) {
        if (!ReadMonth(m.file, m.year, m.month, entries, error))
            return ImportFailure(error);
    }
    return OldestFirst(std::move(entries));
}
