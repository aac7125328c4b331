// Fuzzes the importers: the rest of the input is the file an importer reads
// (an Almanah diary gets it as one entry's content in a database of
// Almanah's schema, its first byte choosing the content's version). Every
// import gives either entries or one line that says why not, never both;
// the entries are as the diary keeps them (dates YYYY-MM-DD, one-line
// titles, line breaks as CR LF); Velmora's own JSON, written again from
// what was read, reads back the same.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <sqlite3.h>

#include "FuzzSupport.h"
#include "diary/interchange/Import.h"
#include "diary/interchange/VelmoraJson.h"

namespace {

bool IsDate(std::string_view date)
{
    if (date.size() != 10 || date[4] != '-' || date[7] != '-')
        return false;
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (date[i] < '0' || date[i] > '9')
            return false;
    }
    return true;
}

bool HasBareLineFeed(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            return true;
    }
    return false;
}

void CheckResult(const ImportResult& result, bool ownFormat)
{
    if (!result.ok) {
        if (!result.entries.empty() || result.error.empty() || result.error.find('\n') != std::string::npos)
            FuzzFault("a failed import gave entries, or not one line of error");
        return;
    }
    if (!result.error.empty())
        FuzzFault("an import that succeeded gave an error");
    if (ownFormat)
        return;  // Velmora's JSON keeps any bytes the diary held
    for (const DiaryEntryText& e : result.entries) {
        if (!IsDate(e.strDate.view()))
            FuzzFault("an imported entry's date is not YYYY-MM-DD");
        if (e.strTitle.view().find_first_of("\r\n") != std::string_view::npos)
            FuzzFault("an imported entry's title is not one line");
        if (HasBareLineFeed(e.strText.view()))
            FuzzFault("an imported entry's text has a line feed without CR");
    }
}

ImportResult ImportBytes(ImportFormat format, const std::string& name, std::string_view bytes)
{
    const std::string path = FuzzFolder() + "/" + name;
    WriteFuzzFile(path, bytes);
    ImportResult result = ImportDiary(format, path);
    CheckResult(result, format == ImportFormat::VelmoraJson);
    return result;
}

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

// A diary.db of Almanah's schema holding one entry with this content.
void MakeAlmanahDiary(const std::string& path, int version, std::string_view content)
{
    std::remove(path.c_str());
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open(path.c_str(), &raw);
    std::unique_ptr<sqlite3, CloseDatabase> db(raw);
    if (opened != SQLITE_OK)
        FuzzFault("cannot make the Almanah diary");
    sqlite3_exec(db.get(), "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;", nullptr, nullptr, nullptr);
    if (sqlite3_exec(db.get(),
                     "CREATE TABLE entries (year INTEGER, month INTEGER, day INTEGER, content TEXT, "
                     "is_important INTEGER, edited_year INTEGER, edited_month INTEGER, edited_day INTEGER, "
                     "version INTEGER DEFAULT 1, PRIMARY KEY (year, month, day));",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        FuzzFault("cannot make the Almanah diary's table");
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db.get(), "INSERT INTO entries (year, month, day, content, version) VALUES (2024, 1, 15, ?, ?)",
                           -1, &statement, nullptr) != SQLITE_OK)
        FuzzFault("cannot make the Almanah diary's entry");
    sqlite3_bind_blob(statement, 1, content.data(), static_cast<int>(content.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, 2, version);
    const int step = sqlite3_step(statement);
    sqlite3_finalize(statement);
    if (step != SQLITE_DONE)
        FuzzFault("cannot write the Almanah diary's entry");
}

}  // namespace

void FuzzVelmoraJson(std::string_view bytes)
{
    const ImportResult read = ImportBytes(ImportFormat::VelmoraJson, "export.json", bytes);
    if (!read.ok)
        return;
    // The entries come last row first: written top row first, they read back the same.
    std::vector<DiaryEntryText> rows(read.entries.rbegin(), read.entries.rend());
    const ImportResult again = ImportBytes(ImportFormat::VelmoraJson, "again.json", WriteVelmoraJson(rows));
    bool same = again.ok && again.entries.size() == read.entries.size();
    for (std::size_t i = 0; same && i < read.entries.size(); ++i) {
        const DiaryEntryText& a = read.entries[i];
        const DiaryEntryText& b = again.entries[i];
        same = a.strDate == b.strDate && a.strTitle == b.strTitle && a.strText == b.strText;
    }
    if (!same)
        FuzzFault("Velmora's JSON, written again from what was read, reads back differently");
}

void FuzzMiniDiary(std::string_view bytes)
{
    ImportBytes(ImportFormat::MiniDiary, "export.json", bytes);
}

void FuzzJrnl(std::string_view bytes)
{
    ImportBytes(ImportFormat::Jrnl, "journal.txt", bytes);
}

void FuzzDayOne(std::string_view bytes)
{
    ImportBytes(ImportFormat::DayOne, "export.zip", bytes);
}

void FuzzRedNotebook(std::string_view bytes)
{
    ImportBytes(ImportFormat::RedNotebook, "2024-01.txt", bytes);
}

void FuzzAlmanah(std::string_view bytes)
{
    if (bytes.empty())
        return;
    const std::string path = FuzzFolder() + "/diary.db";
    MakeAlmanahDiary(path, bytes[0] & 1 ? 2 : 1, bytes.substr(1));
    CheckResult(ImportDiary(ImportFormat::Almanah, path), false);
}

void FuzzLifeograph(std::string_view bytes)
{
    ImportBytes(ImportFormat::Lifeograph, "journal.diary", bytes);
}
