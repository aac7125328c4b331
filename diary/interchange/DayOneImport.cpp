// A Day One JSON export is {"metadata": ..., "entries": [...]}, each entry
// with "creationDate" (UTC, "2024-01-15T21:30:00Z"), "timeZone" (the zone it
// was written in, an IANA name) and "text" (Markdown, the first line usually
// a "# heading"). The .zip export holds one such file per journal beside the
// photos. An entry's date is its day in its own time zone; its title is the
// first line of the text without the heading marks and Markdown escapes,
// and the text stays whole, its tags ("tags") added as #tags on a last line.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include <QDateTime>
#include <QJsonArray>
#include <QTimeZone>
#include <zip.h>

#include "diary/DiaryLimits.h"
#include "diary/interchange/ImportSupport.h"
#include "diary/interchange/Importers.h"
#include "diary/interchange/JsonInput.h"

namespace {

struct Journal {
    std::string name;  // the file, for messages
    std::string bytes;
};

// The title Day One shows: the first line without "#" marks, and "\." and
// the like (Markdown escapes of punctuation) as the characters they stand for.
std::string TitleOf(std::string_view text)
{
    std::string line = TitleFromText(text);
    std::size_t marks = 0;
    while (marks < line.size() && line[marks] == '#')
        ++marks;
    if (marks > 0 && (marks == line.size() || line[marks] == ' '))
        line = OneLine(std::string_view(line).substr(marks));
    std::string title;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && std::ispunct(static_cast<unsigned char>(line[i + 1])))
            ++i;
        title += line[i];
    }
    return title;
}

bool ReadJournal(const Journal& journal, std::vector<DatedEntry>& entries, std::string& error)
{
    QJsonDocument document;
    if (!ParseJson(journal.bytes, journal.name, document, error))
        return false;
    const QJsonValue list = document.object().value(QLatin1String("entries"));
    if (!document.isObject() || !list.isArray()) {
        error = journal.name + " is not a Day One JSON export (no \"entries\" list)";
        return false;
    }
    const QJsonArray array = list.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const std::string what = journal.name + ": entry " + std::to_string(i + 1);
        if (!array.at(i).isObject()) {
            error = what + " is not an object";
            return false;
        }
        const QJsonObject object = array.at(i).toObject();
        std::string created, zoneName, text;
        if (!StringMember(object, "creationDate", created, what, error) ||
            !StringMember(object, "timeZone", zoneName, what, error) || !StringMember(object, "text", text, what, error))
            return false;
        QDateTime moment = QDateTime::fromString(QString::fromStdString(created), Qt::ISODate);
        if (!moment.isValid()) {
            error = what + " has no creation date (\"creationDate\")";
            return false;
        }
        moment = moment.toUTC();
        QDateTime local = moment;
        if (!zoneName.empty()) {
            const QTimeZone zone(QByteArray::fromStdString(zoneName));
            if (!zone.isValid()) {
                error = what + ": the time zone " + Shown(zoneName) + " is unknown (is the tzdata package installed?)";
                return false;
            }
            local = moment.toTimeZone(zone);
        }
        const QDate day = local.date();
        const std::string date = DateText(day.year(), day.month(), day.day());
        // Its tags as #tags on a last line.
        std::vector<std::string> tags;
        for (const QJsonValue tag : object.value(QLatin1String("tags")).toArray()) {
            if (tag.isString())
                tags.push_back(Utf8Of(tag.toString()));
        }
        DiaryEntryText entry = MakeEntry(date, TitleOf(text), WithTagLine(text, tags));
        if (!IsBlankEntry(entry))
            entries.push_back({Utf8Of(moment.toString(Qt::ISODate)), std::move(entry)});
    }
    return true;
}

struct CloseArchive {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct CloseEntry {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// An entry that inflates more than this many times is no journal's text:
// JSON of diary entries deflates three to ten times.
constexpr zip_uint64_t kMostInflation = 100;
constexpr zip_uint64_t kSmallEntry = zip_uint64_t{1} << 20;

// Whether an entry may be inflated: its declared size within what is left
// to read, and no more inflation than text has. Checked before inflating.
bool MayInflate(const zip_stat_t& stat, const std::string& name, std::int64_t left, std::int64_t most,
                std::string& error)
{
    if (!(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE)) {
        error = "cannot read " + name + ": the archive does not give its size";
        return false;
    }
    if (stat.size > static_cast<zip_uint64_t>(left)) {
        error = TooLargeToImport(name, static_cast<std::int64_t>(std::min<zip_uint64_t>(stat.size, INT64_MAX)), most);
        return false;
    }
    if (stat.size > kSmallEntry && stat.size / kMostInflation > stat.comp_size) {
        error = name + " would inflate from " + MegabytesText(static_cast<std::int64_t>(stat.comp_size)) + " to " +
                MegabytesText(static_cast<std::int64_t>(stat.size)) +
                ", more than any journal's text does: it was not read";
        return false;
    }
    return true;
}

// The journals of a .zip export (`fd`, a regular file, is the archive's
// and is closed): its .json files outside any folder.
bool ReadArchive(int fd, const std::string& path, std::vector<Journal>& journals, std::string& error)
{
    int code = 0;
    std::unique_ptr<zip_t, CloseArchive> archive(zip_fdopen(fd, 0, &code));
    if (!archive) {
        ::close(fd);
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        error = "cannot read " + path + " as a ZIP archive: " + zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return false;
    }
    // The journals' text together, as a file to import would be.
    const std::int64_t most = MostBytesToRead(kImportTimesTheFile);
    std::int64_t left = most;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            continue;
        const std::string name = stat.name;
        if (name.find('/') != std::string::npos || name.size() < 6 || name.substr(name.size() - 5) != ".json")
            continue;
        Journal journal{path + ": " + name, {}};
        if (!MayInflate(stat, journal.name, left, most, error))
            return false;
        std::unique_ptr<zip_file_t, CloseEntry> file(zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0));
        // No more than the size declared, which was checked.
        journal.bytes.reserve(static_cast<std::size_t>(stat.size));
        char buffer[1 << 16];
        zip_int64_t got = 0;
        while (file && (got = zip_fread(file.get(), buffer, sizeof buffer)) > 0) {
            if (journal.bytes.size() + static_cast<std::size_t>(got) > stat.size) {
                error = journal.name + " inflates to more than the archive says it holds: it was not read";
                return false;
            }
            journal.bytes.append(buffer, static_cast<std::size_t>(got));
        }
        if (!file || got < 0) {
            error = "cannot read " + journal.name + ": " + zip_strerror(archive.get());
            return false;
        }
        left -= static_cast<std::int64_t>(journal.bytes.size());
        journals.push_back(std::move(journal));
    }
    if (journals.empty()) {
        error = path + " holds no Day One journal (a .json file at its top)";
        return false;
    }
    return true;
}

}  // namespace

ImportResult ImportDayOne(const std::string& path)
{
    // A FIFO or a device is refused before anything waits on it; an
    // archive is read a journal at a time, its photos never.
    BoundedRead opened;
    const int fd = OpenRegularFile(path, opened);
    if (fd < 0)
        return ImportFailure(WhySourceIsNotRead(path, opened));
    char start[4] = {};
    const bool isArchive = ::pread(fd, start, sizeof start, 0) == 4 && std::memcmp(start, "PK\x03\x04", 4) == 0;
    std::vector<Journal> journals;
    std::string error;
    if (isArchive) {
        if (!ReadArchive(fd, path, journals, error))
            return ImportFailure(error);
    } else {
        ::close(fd);
        journals.push_back({path, {}});
        if (!ReadSourceFile(path, journals[0].bytes, error))
            return ImportFailure(error);
    }
    std::vector<DatedEntry> entries;
    for (const Journal& journal : journals) {
        if (!ReadJournal(journal, entries, error))
            return ImportFailure(error);
    }
    return OldestFirst(std::move(entries));
}
