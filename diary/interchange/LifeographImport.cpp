// A Lifeograph diary is a text file: "LIFEOGRAPHDB", a header (the version,
// "V 2000", and whether it is encrypted, "E y"/"E yes"), an empty line, then
// the body. Version 2000 (Lifeograph 2.0) declares each entry with "E" and
// four flag characters (favourite, trashed, to-do state, expanded) before
// its date, "E+" for a chapter; "Ec" gives its creation time and each "Ep"
// line, after an alignment character, one paragraph. Versions 1020 to 1050
// (Lifeograph 1.x; an entry's tags on "T" lines, added as #tags on a last
// line of its text) start the body with a section of tags, chapters and
// options that ends at an empty line, then declare each entry with "E" (or
// "e" when trashed) and three flag characters before its date, "Dr" giving
// its creation time and each "P " line one paragraph. A date is Lifeograph's
// packed number: year << 19 | month << 15 | day << 10 | order; with bit 31
// set it is an ordinal (undated) entry, which takes the day it was created.
// The first paragraph is the title. Chapters and trashed entries are no
// entries here; themes, filters, charts and tables are skipped.
#include <cstdint>
#include <cstdio>
#include <optional>

#include <QDateTime>

#include "diary/interchange/ImportSupport.h"
#include "diary/interchange/Importers.h"

namespace {

struct Entry {
    std::size_t line = 0;  // of its declaration, for messages
    std::uint64_t date = 0;
    std::optional<std::uint64_t> created;  // seconds since 1970
    bool skipped = false;                  // a chapter or in the trash
    std::vector<std::string_view> paragraphs;
    std::vector<std::string> tags;  // Lifeograph 1.x: "T" and a flag before each name
};

class Reader {
public:
    explicit Reader(const std::string& path) : m_path(path) {}
    ImportResult Read(std::string_view bytes);

private:
    bool NextLine(std::string_view& line);
    bool Header(int& version, bool& encrypted);
    bool Body2000();
    bool Body1050();
    bool Declare(std::string_view digits, bool skipped);
    bool Number(std::string_view digits, std::uint64_t& value);
    bool Created(std::string_view digits);
    bool Finish();
    bool Damaged(const std::string& why);

    const std::string& m_path;
    std::string_view m_rest;
    std::size_t m_lineNumber = 0;
    std::optional<Entry> m_entry;
    std::vector<DatedEntry> m_entries;
    std::string m_error;
};

bool Reader::NextLine(std::string_view& line)
{
    if (m_rest.empty())
        return false;
    const std::size_t end = m_rest.find('\n');
    line = m_rest.substr(0, end);
    m_rest = end == std::string_view::npos ? std::string_view() : m_rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    ++m_lineNumber;
    return true;
}

bool Reader::Damaged(const std::string& why)
{
    m_error = m_path + ": line " + std::to_string(m_lineNumber) + " " + why + " (the diary is damaged)";
    return false;
}

bool Reader::Number(std::string_view digits, std::uint64_t& value)
{
    if (digits.empty() || digits.size() > 19)
        return Damaged("has no number where one belongs");
    value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return Damaged("has no number where one belongs");
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return true;
}

bool Reader::Created(std::string_view digits)
{
    if (!m_entry)
        return Damaged("belongs to no entry");
    std::uint64_t seconds = 0;
    if (!Number(digits, seconds))
        return false;
    m_entry->created = seconds;
    return true;
}

bool Reader::Header(int& version, bool& encrypted)
{
    std::string_view line;
    if (!NextLine(line) || line != "LIFEOGRAPHDB") {
        m_error = m_path + " is not a Lifeograph diary (it does not start with LIFEOGRAPHDB)";
        return false;
    }
    version = 0;
    encrypted = false;
    while (NextLine(line) && !line.empty()) {
        if (line.size() > 2 && line[0] == 'V') {
            std::uint64_t number = 0;
            if (!Number(line.substr(2), number))
                return false;
            version = number > 100000 ? 0 : static_cast<int>(number);
        } else if (line.size() > 2 && line[0] == 'E') {
            encrypted = line[2] == 'y';
        }
    }
    if (version == 0) {
        m_error = m_path + " is not a Lifeograph diary (its header has no version)";
        return false;
    }
    return true;
}

bool Reader::Declare(std::string_view digits, bool skipped)
{
    if (!Finish())
        return false;
    Entry entry;
    entry.line = m_lineNumber;
    entry.skipped = skipped;
    if (!Number(digits, entry.date))
        return false;
    m_entry = std::move(entry);
    return true;
}

bool Reader::Finish()
{
    if (!m_entry)
        return true;
    Entry entry = std::move(*m_entry);
    m_entry.reset();
    if (entry.skipped)
        return true;
    std::string date;
    std::uint64_t order = 0;
    if ((entry.date & 0x80000000u) == 0) {
        date = DateText(static_cast<int>((entry.date & 0x7FF80000u) >> 19), static_cast<int>((entry.date & 0x78000u) >> 15),
                        static_cast<int>((entry.date & 0x7C00u) >> 10));
        order = entry.date & 0x3FFu;
    }
    if (date.empty() && entry.created) {
        const QDate created = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(*entry.created)).date();
        date = DateText(created.year(), created.month(), created.day());
    }
    if (date.empty()) {
        m_error = m_path + ": the entry declared on line " + std::to_string(entry.line) +
                  " has neither a date nor a creation time (the diary is damaged)";
        return false;
    }
    std::string rest;
    for (std::size_t i = 1; i < entry.paragraphs.size(); ++i) {
        if (i > 1)
            rest += '\n';
        rest += entry.paragraphs[i];
    }
    if (!entry.tags.empty())
        rest = WithTagLine(rest, entry.tags);
    DiaryEntryText made =
        MakeEntryFromFirstLine(date, entry.paragraphs.empty() ? std::string_view() : entry.paragraphs[0], rest);
    if (!IsBlankEntry(made)) {
        char when[8];
        std::snprintf(when, sizeof when, " %04u", static_cast<unsigned>(order));
        m_entries.push_back({date + when, std::move(made)});
    }
    return true;
}

bool Reader::Body2000()
{
    std::string_view line;
    while (NextLine(line)) {
        if (line.size() < 2)
            continue;
        switch (line[0]) {
        case 'E':
            if (line[1] == ' ' || line[1] == '+') {
                if (line.size() < 7)
                    return Damaged("declares an entry without a date");
                if (!Declare(line.substr(6), line[1] == '+' || line[3] == 'T'))
                    return false;
                break;
            }
            if (!m_entry)
                return Damaged("belongs to no entry");
            if (line[1] == 'c' && !Created(line.substr(2)))
                return false;
            if (line[1] == 'p' && line.size() >= 3 && (line[2] == '<' || line[2] == '|' || line[2] == '>'))
                m_entry->paragraphs.push_back(line.substr(3));
            break;
        case 'D':
        case 'I':
        case 'T':
        case 'F':
        case 'G':
        case 'M':
        case 'C':
        case 'W':
        case 'H':
            break;
        default:
            return Damaged("is not a line of a Lifeograph diary");
        }
    }
    return Finish();
}

bool Reader::Body1050()
{
    std::string_view line;
    // Tags, chapters and options, up to the first empty line.
    while (NextLine(line) && !line.empty()) {
    }
    while (NextLine(line)) {
        if (line.size() < 2)
            continue;
        switch (line[0]) {
        case 'E':
        case 'e':
            if (line.size() < 5)
                return Damaged("declares an entry without a date");
            if (!Declare(line.substr(4), line[0] == 'e'))
                return false;
            break;
        case 'I':
            break;
        case 'D':
        case 'T':
        case 'l':
        case 'L':
        case 'P':
            if (!m_entry)
                return Damaged("belongs to no entry");
            if (line[0] == 'D' && line[1] == 'r' && !Created(line.substr(2)))
                return false;
            if (line[0] == 'P')
                m_entry->paragraphs.push_back(line.substr(2));
            if (line[0] == 'T')
                m_entry->tags.emplace_back(line.substr(2));
            break;
        default:
            return Damaged("is not a line of a Lifeograph diary");
        }
    }
    return Finish();
}

ImportResult Reader::Read(std::string_view bytes)
{
    m_rest = bytes;
    int version = 0;
    bool encrypted = false;
    if (!Header(version, encrypted))
        return ImportFailure(m_error);
    if (encrypted)
        return ImportFailure(m_path + " is an encrypted Lifeograph diary: remove its password in Lifeograph, then import it");
    bool read;
    if (version == 2000)
        read = Body2000();
    else if (version >= 1020 && version <= 1050)
        read = Body1050();
    else
        return ImportFailure(m_path + " is a Lifeograph diary of version " + std::to_string(version) +
                             ", which cannot be read (versions 1020 to 2000 can)");
    if (!read)
        return ImportFailure(m_error);
    return OldestFirst(std::move(m_entries));
}

}  // namespace

ImportResult ImportLifeograph(const std::string& path)
{
    std::string bytes;
    std::string error;
    if (!ReadSourceFile(path, bytes, error))
        return ImportFailure(error);
    return Reader(path).Read(bytes);
}
