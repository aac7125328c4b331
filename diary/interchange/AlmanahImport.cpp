// Almanah keeps its diary in an SQLite database: entries(year, month, day,
// content, ..., version). Version 2 contents are XML, <entry> holding the
// text with inline <bold>, <italic>, <underline> and <link uri="..."> markup;
// version 1 contents are GTK's serialised text buffer (an XML part after a
// "GTKTEXTBUFFERCONTENTS-0001" header and its length) or plain text. Only the
// text is kept, its tags (table entry_tag) as #tags on a last line; its
// "important" marks are not.
#include <map>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <sqlite3.h>

#include "diary/DiaryLimits.h"
#include "diary/interchange/ImportSupport.h"
#include "diary/interchange/Importers.h"
#include "platform/io/FileSystem.h"

namespace {

constexpr std::string_view kGtkBufferMagic = "GTKTEXTBUFFERCONTENTS-0001";

// The character data of the document, or only that inside the element
// `within` when one is named; false when the XML is not well-formed.
bool XmlText(std::string_view xml, const char* within, std::string& text)
{
    QXmlStreamReader reader(QByteArray::fromRawData(xml.data(), static_cast<qsizetype>(xml.size())));
    int inside = 0;  // the depth within `within`
    QString collected;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (inside > 0 || (within && reader.name() == QLatin1String(within)))
                ++inside;
            break;
        case QXmlStreamReader::EndElement:
            if (inside > 0)
                --inside;
            break;
        case QXmlStreamReader::Characters:
            if (!within || inside > 0)
                collected += reader.text();
            break;
        default: break;
        }
    }
    if (reader.hasError())
        return false;
    text = collected.toUtf8().toStdString();
    return true;
}

// The text of one entry's content.
bool ContentText(std::string_view content, int version, std::string& text)
{
    if (version == 2)
        return XmlText(content, nullptr, text);
    if (content.substr(0, kGtkBufferMagic.size()) == kGtkBufferMagic && content.size() >= kGtkBufferMagic.size() + 4) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(content[kGtkBufferMagic.size() + i]); };
        const std::size_t length = (std::size_t{byte(0)} << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
        const std::string_view xml = content.substr(kGtkBufferMagic.size() + 4, length);
        return XmlText(xml, "text", text);
    }
    text.assign(content);
    return true;
}

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

std::string NotAnAlmanahDiary(const std::string& path, const std::string& why)
{
    return path + " is not an Almanah diary (" + why + ")";
}

// Almanah encrypts the database as a whole (diary.db.encrypted).
std::string NotADatabase(const std::string& path)
{
    return NotAnAlmanahDiary(path, "not an SQLite database; an encrypted diary must be opened in Almanah first");
}

// The longest value SQLite may make (its own most is 10^9 bytes).
constexpr std::int64_t kSqliteMostLength = 1000 * 1000 * 1000;

// Reading a diary of Almanah's takes some steps of SQLite's machine per row;
// a query that takes billions is not reading one. Asked every
// kStepsPerCall steps.
constexpr int kStepsPerCall = 10000;
struct QueryBudget {
    std::int64_t calls = 0;
    bool spent = false;
    static int Spent(void* self)
    {
        auto* budget = static_cast<QueryBudget*>(self);
        constexpr std::int64_t kMostCalls = 100 * 1000;  // 10^9 steps
        budget->spent = ++budget->calls > kMostCalls;
        return budget->spent ? 1 : 0;
    }
};

std::string TakesTooLong(const std::string& path)
{
    return path + " was not read: reading its entries takes far longer than any diary's would";
}

// What "entries" is in the schema ("table", "view"; "virtual table" for a
// table of a module's); empty when there is none or the schema cannot be read.
std::string EntriesKind(sqlite3* db)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT type, sql FROM sqlite_master WHERE name = 'entries' COLLATE NOCASE", -1, &raw,
                           nullptr) != SQLITE_OK)
        return {};
    std::unique_ptr<sqlite3_stmt, FinalizeStatement> statement(raw);
    if (sqlite3_step(statement.get()) != SQLITE_ROW)
        return {};
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    const auto* sql = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 1));
    std::string kind = type ? type : "";
    if (kind == "table" && sql && sqlite3_strnicmp(sql, "CREATE VIRTUAL", 14) == 0)
        kind = "virtual table";
    return kind;
}

}  // namespace

ImportResult ImportAlmanah(const std::string& path)
{
    if (!NameExists(path))
        return ImportFailure(path + " does not exist");
    if (IsFolder(path))
        return ImportFailure(path + " is a folder: give Almanah's diary.db");
    if (!MayRead(path))
        return ImportFailure("cannot read " + path + ": permission denied");
    // SQLite would wait on a FIFO as it opens it.
    BoundedRead regular;
    const int fd = OpenRegularFile(path, regular);
    if (fd < 0)
        return ImportFailure(WhySourceIsNotRead(path, regular));
    ::close(fd);
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, CloseDatabase> db(raw);
    if (opened != SQLITE_OK)
        return ImportFailure("cannot open " + path + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened)));

    // Only a table Almanah made is read: a view (or a virtual table) by
    // that name could run a query without end, and the schema's functions
    // are not run on the file's word.
    sqlite3_exec(db.get(), "PRAGMA trusted_schema = OFF;", nullptr, nullptr, nullptr);
    const std::int64_t most = MostBytesToRead(kImportTimesTheFile);
    sqlite3_limit(db.get(), SQLITE_LIMIT_LENGTH, static_cast<int>(std::min<std::int64_t>(most, kSqliteMostLength)));
    QueryBudget budget;
    sqlite3_progress_handler(db.get(), kStepsPerCall, QueryBudget::Spent, &budget);
    const std::string kind = EntriesKind(db.get());
    if (budget.spent)
        return ImportFailure(TakesTooLong(path));
    if (kind.empty() && sqlite3_errcode(db.get()) == SQLITE_NOTADB)
        return ImportFailure(NotADatabase(path));
    if (kind != "table" && !kind.empty())
        return ImportFailure(NotAnAlmanahDiary(path, "its entries are not a table but a " + kind));

    // Tags by day; a diary from before Almanah had tags has no such table.
    std::map<std::string, std::vector<std::string>> tags;
    sqlite3_stmt* rawTags = nullptr;
    if (sqlite3_prepare_v2(db.get(), "SELECT year, month, day, tag FROM entry_tag ORDER BY rowid", -1, &rawTags,
                           nullptr) == SQLITE_OK) {
        std::unique_ptr<sqlite3_stmt, FinalizeStatement> tagStatement(rawTags);
        while (sqlite3_step(tagStatement.get()) == SQLITE_ROW) {
            const unsigned char* tag = sqlite3_column_text(tagStatement.get(), 3);
            if (tag)
                tags[DateText(sqlite3_column_int(tagStatement.get(), 0), sqlite3_column_int(tagStatement.get(), 1),
                              sqlite3_column_int(tagStatement.get(), 2))]
                    .emplace_back(reinterpret_cast<const char*>(tag));
        }
    } else {
        sqlite3_finalize(rawTags);
    }
    if (budget.spent)
        return ImportFailure(TakesTooLong(path));

    // Diaries from before the version column held version 1 contents.
    sqlite3_stmt* rawStatement = nullptr;
    int prepared = sqlite3_prepare_v2(db.get(), "SELECT year, month, day, content, version FROM entries", -1,
                                      &rawStatement, nullptr);
    if (prepared != SQLITE_OK && prepared != SQLITE_NOTADB)
        prepared = sqlite3_prepare_v2(db.get(), "SELECT year, month, day, content, 1 FROM entries", -1,
                                      &rawStatement, nullptr);
    std::unique_ptr<sqlite3_stmt, FinalizeStatement> statement(rawStatement);
    if (prepared == SQLITE_NOTADB)
        return ImportFailure(NotADatabase(path));
    if (prepared != SQLITE_OK)
        return ImportFailure(NotAnAlmanahDiary(path, sqlite3_errmsg(db.get())));

    std::vector<DatedEntry> entries;
    std::int64_t read = 0;
    int step;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const int year = sqlite3_column_int(statement.get(), 0);
        const int month = sqlite3_column_int(statement.get(), 1);
        const int day = sqlite3_column_int(statement.get(), 2);
        const void* blob = sqlite3_column_blob(statement.get(), 3);
        const std::string_view content(static_cast<const char*>(blob),
                                       blob ? static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), 3)) : 0);
        const int version = sqlite3_column_int(statement.get(), 4);
        read += static_cast<std::int64_t>(content.size());
        if (read > most)
            return ImportFailure(path + " is too large to import: its entries hold more than the " + MegabytesText(most) +
                                 " Velmora may read with the memory it may use now");
        const std::string date = DateText(year, month, day);
        if (date.empty())
            return ImportFailure(path + ": an entry has no real date (" + std::to_string(year) + "-" +
                                 std::to_string(month) + "-" + std::to_string(day) + ")");
        std::string text;
        if (!ContentText(content, version, text))
            return ImportFailure(path + ": the entry of " + date + " is damaged (its markup is not well-formed)");
        const auto dayTags = tags.find(date);
        if (dayTags != tags.end())
            text = WithTagLine(text, dayTags->second);
        DiaryEntryText entry = MakeEntry(date, "", text);
        if (!IsBlankEntry(entry))
            entries.push_back({date, std::move(entry)});
    }
    if (budget.spent)
        return ImportFailure(TakesTooLong(path));
    if (step != SQLITE_DONE)
        return ImportFailure(step == SQLITE_NOTADB ? NotADatabase(path)
                                                   : "cannot read " + path + ": " + sqlite3_errmsg(db.get()));
    return OldestFirst(std::move(entries));
}
