// Import from other diary programs and export as data, without a window:
// each importer against files made the way its program writes them, the
// JSON export and its import back byte for byte, and damaged sources.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <zip.h>

#include "diary/interchange/Export.h"
#include "diary/interchange/Import.h"
#include "diary/interchange/ImportSupport.h"

namespace {

namespace fs = std::filesystem;

// Runs the diary import and export functions directly under GoogleTest, with no window involved.
// Each source format is read from fixture files under the folder that VELMORA_FIXTURE_DIR names,
// or from files a test writes into its own temporary folder. The resulting entries are turned into
// plain Row strings and compared field by field. Helpers build SQLite diaries and deflated ZIP
// archives, and one patches a ZIP's declared sizes. The fixture class makes a fresh folder in
// SetUp and removes it in TearDown, so no test sees another's files. Failure cases check that a
// result has ok false, no entries, and an error on one line.
const std::string kFixtures = VELMORA_FIXTURE_DIR;

// One entry as three byte strings, so that gtest can compare and print each field with == and show
// any mismatch.
struct Row {
    std::string date, title, text;
};

// Copies the imported entries into Rows, in the same order, through each CString's str(), so
// results can be checked against literal expectations.
std::vector<Row> RowsOf(const std::vector<DiaryEntryText>& entries)
{
    std::vector<Row> rows;
    for (const DiaryEntryText& entry : entries)
        rows.push_back({entry.strDate.str(), entry.strTitle.str(), entry.strText.str()});
    return rows;
}

// The reverse of RowsOf: builds DiaryEntryText entries in row order, ready for ExportDiary.
std::vector<DiaryEntryText> EntriesOf(const std::vector<Row>& rows)
{
    std::vector<DiaryEntryText> entries;
    for (const Row& row : rows)
        entries.push_back({CString(row.date), CString(row.title), CString(row.text)});
    return entries;
}

// Compares row by row, so that a failure names the row and the field.
void ExpectRows(const ImportResult& result, const std::vector<Row>& expected)
{
    // A fatal assertion in a void helper returns only from the helper, so the calling test goes on
    // after a failed import; the importer's error is printed with it.
    ASSERT_TRUE(result.ok) << result.error;
    const std::vector<Row> rows = RowsOf(result.entries);
    // A size mismatch ends the check here, before the loop, so rows[i] and expected[i] are never
    // read past the end of either vector.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(rows[i].date, expected[i].date);
        EXPECT_EQ(rows[i].title, expected[i].title);
        EXPECT_EQ(rows[i].text, expected[i].text);
    }
}

// Reads the whole file as raw bytes. Binary mode keeps CR LF pairs and NUL bytes exactly as
// written, which the byte-for-byte comparisons need. A file that cannot be opened yields an empty
// string.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives each test a private temporary folder. Write and PathOf both name files relative to that
// folder.
class InterchangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing six X's in place, so the pattern must be a writable
        // buffer, taken here through data().
        std::string pattern = (fs::temp_directory_path() / "velmora-interchange-XXXXXX").string();
        // A fatal failure in SetUp keeps the test body from running, so no test ever writes into
        // an unset folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    // remove_all does not follow symbolic links, so links to /dev/zero or elsewhere are removed
    // without touching what they point at; FIFOs are removed like files.
    void TearDown() override { fs::remove_all(m_folder); }

    // Creates any parent folders named in name, such as data/notes.txt, then writes the bytes,
    // replacing any existing file, and returns the full path.
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const fs::path path = m_folder / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // Names a path under the folder without touching the disk. It is used for sources made some
    // other way, or for sources that must not exist.
    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    // Empty until SetUp sets it.
    fs::path m_folder;
};

// A diary.db with Almanah's schema, as its storage manager creates and
// upgrades it, and its entries bound as Almanah binds them.
struct AlmanahEntry {
    // year, month and day form the table's primary key. version is bound only when the diary has
    // the upgraded schema.
    int year, month, day;
    std::string content;
    int version;
};
// Creates the two tables, optionally adds the later columns, and inserts each entry. It then adds
// the same fixed tag rows to every diary made this way. ALTER TABLE fails on a second run over the
// same file, so each call needs a new path.
void MakeAlmanahDiary(const std::string& path, const std::vector<AlmanahEntry>& entries, bool withUpgrades = true)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA synchronous = OFF;", nullptr, nullptr, nullptr);  // a test needs no durable writes
    std::string schema =
        "CREATE TABLE IF NOT EXISTS entries (year INTEGER, month INTEGER, day INTEGER, content TEXT, PRIMARY KEY (year, month, day));"
        "CREATE TABLE IF NOT EXISTS entry_tag (year INTEGER, month INTEGER, day INTEGER, tag TEXT);";
    // The added columns mirror the schema upgrades: the important flag, the edited date, and
    // version, which defaults to 1.
    if (withUpgrades)
        schema +=
            "ALTER TABLE entries ADD COLUMN is_important INTEGER;"
            "ALTER TABLE entries ADD COLUMN edited_year INTEGER;"
            "ALTER TABLE entries ADD COLUMN edited_month INTEGER;"
            "ALTER TABLE entries ADD COLUMN edited_day INTEGER;"
            "ALTER TABLE entries ADD COLUMN version INTEGER DEFAULT 1;";
    ASSERT_EQ(sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // REPLACE overwrites a row with the same year, month and day. In the upgraded form every row
    // gets is_important 0 and a fixed edited date; the version comes from the entry.
    const char* insert = withUpgrades
                             ? "REPLACE INTO entries (year, month, day, content, is_important, edited_day, edited_month, "
                               "edited_year, version) VALUES (?, ?, ?, ?, 0, 20, 1, 2024, ?)"
                             : "REPLACE INTO entries (year, month, day, content) VALUES (?, ?, ?, ?)";
    for (const AlmanahEntry& entry : entries) {
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, insert, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_bind_int(statement, 1, entry.year);
        sqlite3_bind_int(statement, 2, entry.month);
        sqlite3_bind_int(statement, 3, entry.day);
        // Content is bound as a blob of exactly size bytes, so the importer must cope with content
        // stored as bytes. SQLITE_TRANSIENT makes SQLite take its own copy before the call
        // returns.
        sqlite3_bind_blob(statement, 4, entry.content.data(), static_cast<int>(entry.content.size()), SQLITE_TRANSIENT);
        // Only the upgraded insert has a fifth parameter.
        if (withUpgrades)
            sqlite3_bind_int(statement, 5, entry.version);
        ASSERT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(db);
        sqlite3_finalize(statement);
    }
    // Tags: one the text carries already (#plain), one spelt twice, one of
    // two words, one that is a number and makes no tag.
    sqlite3_exec(db,
                 "INSERT INTO entry_tag VALUES (2024, 1, 15, 'winter'), (2024, 1, 15, 'WINTER'), "
                 "(2024, 1, 15, 'snow  day'), (2023, 10, 1, 'plain'), (2023, 11, 2, '\xC3\xA9t\xC3\xA9'), "
                 "(2023, 11, 2, '2023');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Almanah's version 2 content: its preamble, then the text with its markup.
std::string AlmanahXml(const std::string& body)
{
    // body goes in verbatim, so it must already be escaped markup, such as &amp; for an ampersand.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<entry xmlns=\"http://www.gnome.org/almanah-diary/entry/2.0/\">" +
           body + "</entry>";
}

// GTK's serialised text buffer, as Almanah versions up to 0.8 stored it.
std::string GtkTextBuffer(const std::string& xml)
{
    // A fixed header, then the XML's length as four bytes with the most significant first, then
    // the XML. For example, a 300-byte XML gives the length bytes 00 00 01 2C.
    std::string bytes = "GTKTEXTBUFFERCONTENTS-0001";
    const std::size_t n = xml.size();
    // The char cast keeps only the low eight bits of each shift. A length of 4 GiB or more would
    // lose its high bits.
    bytes += {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8), static_cast<char>(n)};
    return bytes + xml;
}

// A .zip of the files given, each deflated as Day One's export is.
void MakeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& files)
{
    int error = 0;
    // ZIP_TRUNCATE discards any archive already at path instead of adding to it.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr) << error;
    for (const auto& [name, bytes] : files) {
        // With freep 0 libzip does not own the buffer, and it reads sources only when the archive
        // is closed. The bytes must therefore live until zip_close, and files is held by reference
        // for the whole call.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        ASSERT_NE(source, nullptr);
        // ZIP_FL_ENC_UTF_8 marks the stored name as UTF-8.
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << zip_strerror(archive);
        // Compression is set afterwards, by the index that zip_file_add returned, at level 9.
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    }
    // Nothing is written to disk until zip_close. A nonzero result means the archive is
    // incomplete.
    ASSERT_EQ(zip_close(archive), 0);
}

// Where a ZIP's headers give an entry's inflated size, for one entry's archive.
void SetDeclaredSize(std::string& zip, std::uint32_t size)
{
    // Writes size little-endian: 2 << 20, which is 0x00200000, becomes the bytes 00 00 20 00.
    const auto put = [&](std::size_t at) {
        for (int i = 0; i < 4; ++i)
            zip[at + i] = static_cast<char>(size >> (8 * i));
    };
    put(zip.find("PK\x03\x04") + 22);  // the local header
    put(zip.find("PK\x01\x02") + 24);  // the central directory's
}

}  // namespace

// Every name that ImportFormatNames lists must parse. One known word must map to its enum value,
// and near misses must be refused, including a capitalised program name, a short form and the
// empty string.
TEST(ImportFormats, NamesAreTheCommandLinesWords)
{
    // Value-initialised, so format holds a defined value even when parsing fails.
    ImportFormat format{};
    for (const std::string_view name : ImportFormatNames()) {
        EXPECT_TRUE(ParseImportFormat(name, &format)) << name;
    }
    EXPECT_TRUE(ParseImportFormat("velmora-json", &format));
    EXPECT_EQ(format, ImportFormat::VelmoraJson);
    EXPECT_FALSE(ParseImportFormat("RedNotebook", &format));
    EXPECT_FALSE(ParseImportFormat("", &format));
    ExportFormat exportFormat{};
    EXPECT_TRUE(ParseExportFormat("markdown", &exportFormat));
    EXPECT_EQ(exportFormat, ExportFormat::Markdown);
    EXPECT_FALSE(ParseExportFormat("md", &exportFormat));
}

// In these cases the title is the first non-blank line, trimmed, and at most 80 characters long.
// For 80 a's then " bb", the 81st character is the space, so all 80 a's stay. For 79 a's then "
// bb", the cut falls back to the space and leaves 79. With no space at all, the title is the first
// 80 characters of the line.
TEST(ImportTitles, FirstLineIsCutAtAWordNeverInsideACharacter)
{
    const std::string z = "\xC5\xBC";  // ż, two bytes
    std::string longWord;
    // 100 two-byte characters, 200 bytes in all. The expected title is 80 characters, which is 160
    // bytes, so the cut is counted in characters.
    for (int i = 0; i < 100; ++i)
        longWord += z;
    const struct {
        std::string text, title;
    } cases[] = {
        {"Short first line\r\nsecond", "Short first line"},
        {"\r\n  \r\n  Indented after blank lines  \nx", "Indented after blank lines"},
        {std::string(79, 'a') + " bb", std::string(79, 'a')},
        {std::string(80, 'a') + " bb", std::string(80, 'a')},
        {"one " + std::string(80, 'b'), "one"},
        {longWord, longWord.substr(0, 160)},
        {std::string(79, 'a') + z + z, std::string(79, 'a') + z},
        {"bad \xFF\xFE bytes", "bad \xFF\xFE bytes"},
        {"", ""},
    };
    // Each failure prints its input text, so the failing case can be found.
    for (const auto& c : cases)
        EXPECT_EQ(TitleFromText(c.text), c.title) << c.text;
}

// The expectations show rows ordered by date across all month files, and lines joined by CR LF.
// Categories appear as an indented list, followed by a hash tag line of their names.
TEST_F(InterchangeTest, RedNotebookDaysWithTheirCategoriesAndTags)
{
    const std::vector<Row> expected = {
        {"2023-12-24", "Christmas Eve at home.", "Christmas Eve at home.\r\nWe baked **cookies** #family"},
        {"2024-01-05", "=== Trip to Krak\xC3\xB3w ===",
         "=== Trip to Krak\xC3\xB3w ===\r\n\xC5\xBBurek for lunch, then the old town \xF0\x9F\x98\x80.\r\n\r\nTrain back at 18:40 #travel"},
        {"2024-01-17", "Long day at work.",
         "Long day at work.\r\n\r\n- Ideas\r\n- Work\r\n  - Budget review\r\n  - Meeting with Ana\r\n#Ideas #Work"},
        {"2024-01-20", "- Sport", "- Sport\r\n  - Running 5 km\r\n#Sport"},
        {"2024-01-31", "Ein sehr langer erster Satz \xC3\xBC"
                       "ber den Winter, den Schnee und die K\xC3\xA4lte, der nicht",
         "Ein sehr langer erster Satz \xC3\xBC"
         "ber den Winter, den Schnee und die K\xC3\xA4lte, der nicht in einen Titel "
         "passt\r\nzweite Zeile"},
    };
    // RedNotebook's conflict copies and other files in the folder are no months.
    fs::copy(kFixtures + "/rednotebook", m_folder / "data");
    // A backup copy with text after the month, and a .txt whose name is not a month, must both be
    // skipped rather than failing the import. This holds even though the second is not valid YAML.
    Write("data/2024-01.CONFLICT_BACKUP1705000000.0.txt", "1: {text: not a month}\n");
    Write("data/notes.txt", "not YAML: [\n");
    ExpectRows(ImportDiary(ImportFormat::RedNotebook, PathOf("data")), expected);
    // Naming one month file imports only that month, here the first expected row.
    ExpectRows(ImportDiary(ImportFormat::RedNotebook, kFixtures + "/rednotebook/2023-12.txt"), {expected[0]});
}

TEST_F(InterchangeTest, AlmanahKeepsTheTextOfEveryContentVersionAndDropsTheMarkup)
{
    // The four entries cover each stored form: version 2 XML, a version 1 GTK buffer, version 1
    // plain text, and an XML entry that is only whitespace.
    MakeAlmanahDiary(PathOf("diary.db"),
                     {
                         {2024, 1, 15,
                          AlmanahXml("Snow in <bold>Brno</bold> &amp; <italic>Olomouc</italic>.\n\nSee "
                                     "<link uri=\"https://example.org/?a=1&amp;b=2\">the <underline>forecast</underline></link> "
                                     "&lt;again&gt;"),
                          2},
                         {2023, 11, 2, GtkTextBuffer("<text_view_markup>\n <tags>\n  <tag name=\"bold\" priority=\"1\">\n"
                                                     "  </tag>\n </tags>\n<text><apply_tag name=\"bold\">Old</apply_tag>"
                                                     " entry \xC3\xA9t\xC3\xA9\nline two</text>\n</text_view_markup>\n"),
                          1},
                         {2023, 10, 1, "Plain text from long ago\nsecond line #Plain", 1},
                         {2024, 2, 29, AlmanahXml("   "), 2},
                     });
    // The whitespace-only entry of 2024-02-29 yields no row. For 2024-01-15, WINTER repeats winter
    // and is dropped, and the run of spaces becomes one underscore. plain is left out because the
    // text already has #Plain, and 2023 makes no tag.
    ExpectRows(ImportDiary(ImportFormat::Almanah, PathOf("diary.db")),
               {
                   {"2023-10-01", "Plain text from long ago", "Plain text from long ago\r\nsecond line #Plain"},
                   {"2023-11-02", "Old entry \xC3\xA9t\xC3\xA9", "Old entry \xC3\xA9t\xC3\xA9\r\nline two\r\n#\xC3\xA9t\xC3\xA9"},
                   {"2024-01-15", "Snow in Brno & Olomouc.",
                    "Snow in Brno & Olomouc.\r\n\r\nSee the forecast <again>\r\n#winter #snow_day"},
               });

    // A diary from before Almanah added the version column.
    MakeAlmanahDiary(PathOf("old.db"), {{2009, 3, 4, "First entry", 1}}, false);
    // An entry without the upgraded columns is read as plain text, with no version.
    ExpectRows(ImportDiary(ImportFormat::Almanah, PathOf("old.db")), {{"2009-03-04", "First entry", "First entry"}});
}

TEST_F(InterchangeTest, LifeographEntriesWithoutChaptersOrTrash)
{
    const std::string snow = "Snow all day \xE2\x9D\x84\xEF\xB8\x8F and hot \xC5\xBCurek.";
    const std::string longParagraph = "Ein sehr langer erster Absatz \xC3\xBC"
                                      "ber den Winter, den Schnee und die K\xC3\xA4lte, der "
                                      "nicht in einen Titel passt";
    // The newer fixture yields two rows for 2024-01-15. A first paragraph too long for a title is
    // cut at a word, and the text keeps the whole paragraph.
    ExpectRows(ImportDiary(ImportFormat::Lifeograph, kFixtures + "/lifeograph/v2000.diary"),
               {
                   {"2023-06-10", "Welcome", "This diary begins here."},
                   {"2024-01-15", "Skiing in Zakopane",
                    snow + "\r\n Afternoon\r\n\t\xE2\x80\xA2 Guba\xC5\x82\xC3\xB3wka by cable car\r\n:holiday:"},
                   {"2024-01-15", "Evening", "Tea by the stove"},
                   {"2024-02-10", "Ein sehr langer erster Absatz \xC3\xBC"
                                  "ber den Winter, den Schnee und die K\xC3\xA4lte, der",
                    longParagraph},
               });
    // The older file layout must give the same kind of rows, with its tag written as a last line.
    ExpectRows(ImportDiary(ImportFormat::Lifeograph, kFixtures + "/lifeograph/v1050.diary"),
               {
                   {"2023-06-10", "Ideas", "Write more letters."},
                   {"2024-01-15", "Train to Gda\xC5\x84sk", "Sea wind, cold sand.\r\nFish soup \xF0\x9F\x90\x9F\r\n#travel"},
               });
}

TEST_F(InterchangeTest, JrnlJournalsInBothTimeFormatsAndItsJsonExport)
{
    // Here the title is the entry's first sentence and the text is the rest. An entry that is only
    // a title has empty text, so the source splits title from text, not TitleFromText.
    ExpectRows(ImportDiary(ImportFormat::Jrnl, kFixtures + "/jrnl/journal.txt"),
               {
                   {"2024-01-14", "Written down a day late.", "Packing for Prague."},
                   {"2024-01-15", "Morning walk by the Vltava.",
                    "Saw a heron. @nature\r\n\r\nCoffee afterwards at Caf\xC3\xA9 Slavia \xE2\x98\x95.\r\n#nature"},
                   {"2024-01-15", "Late concert", "Dvo\xC5\x99\xC3\xA1k, Symphony No. 9.\r\n[encore] stays in the text"},
                   {"2024-01-16", "Midnight thought.", ""},
               });
    // The journal's timestamps use the older time format, and the entry written first comes out
    // first.
    ExpectRows(ImportDiary(ImportFormat::Jrnl, kFixtures + "/jrnl/journal-minutes.txt"),
               {
                   {"2013-03-02", "The evening before.", ""},
                   {"2013-03-03", "Old style entry.", "Body of the old entry."},
               });
    const std::string longTitle = "Een heel lange eerste zin over de winter, de sneeuw en de kou die niet in een titel past.";
    // In the JSON export, a first sentence too long for a title is cut at a word for the title,
    // while the text keeps the full sentence.
    ExpectRows(ImportDiary(ImportFormat::Jrnl, kFixtures + "/jrnl/export.json"),
               {
                   {"2024-01-13", "Een heel lange eerste zin over de winter, de sneeuw en de kou die niet in een", longTitle},
                   {"2024-01-15", "Morning walk by the Vltava.",
                    "Saw a heron. @nature\r\n\r\nCoffee afterwards at Caf\xC3\xA9 Slavia \xE2\x98\x95.\r\n#nature"},
               });
}

TEST_F(InterchangeTest, DayOneDatesAreTheDayInTheEntrysOwnTimeZone)
{
    const std::vector<Row> journal = {
        {"2024-01-10", "Quiet day.", "Quiet day."},
        // 23:30 UTC is half past midnight the next day in Berlin.
        {"2024-01-16", "Neujahrs-Vorsatz",
         "# Neujahrs\\-Vorsatz\r\n\r\nMehr lesen \xF0\x9F\x93\x9A, weniger scrollen\\.\r\n\r\n"
         "![](dayone-moment://0123456789ABCDEF0123456789ABCDEF)\r\n#goals"},
        // 03:00 UTC is still the evening before in Los Angeles.
        {"2024-01-15", "Dinner in Santa Monica", "Dinner in Santa Monica\r\nTacos al pastor \xF0\x9F\x8C\xAE"},
    };
    // The entry text keeps its Markdown escapes and the image reference exactly as written.
    ExpectRows(ImportDiary(ImportFormat::DayOne, kFixtures + "/dayone/Journal.json"), journal);
    // The archive holds one more entry, which is expected before the three journal rows.
    std::vector<Row> archive = {{"2023-08-02", "\xE6\x9D\xB1\xE4\xBA\xAC\xE3\x81\xAB\xE7\x9D\x80\xE3\x81\x84\xE3\x81\x9F",
                                 "\xE6\x9D\xB1\xE4\xBA\xAC\xE3\x81\xAB\xE7\x9D\x80\xE3\x81\x84\xE3\x81\x9F\r\n"
                                 "\xE9\x95\xB7\xE3\x81\x84\xE4\xB8\x80\xE6\x97\xA5\xE3\x81\xA0\xE3\x81\xA3\xE3\x81\x9F"}};
    archive.insert(archive.end(), journal.begin(), journal.end());
    // The same journal read from inside a ZIP archive must give the same rows as the bare JSON,
    // after the extra entry.
    ExpectRows(ImportDiary(ImportFormat::DayOne, kFixtures + "/dayone/export.zip"), archive);
}

TEST_F(InterchangeTest, MiniDiaryEntriesByDate)
{
    // The second row's title is not the first line of its text, so a title given in the source is
    // kept as it stands.
    ExpectRows(ImportDiary(ImportFormat::MiniDiary, kFixtures + "/minidiary/export.json"),
               {
                   {"2023-12-31", "Last day of the year \xF0\x9F\x8E\x86", "Last day of the year \xF0\x9F\x8E\x86\r\nSee you in 2024."},
                   {"2024-01-12", "\xCE\x9B\xCE\xAF\xCE\xBC\xCE\xBD\xCE\xB7 \xCE\xBA\xCE\xB1\xCE\xB9 \xCE\xB2\xCE\xBF\xCF\x85\xCE\xBD\xCF\x8C",
                    "Walked around the lake.\r\n\r\n- ducks\r\n- a **very** cold wind"},
               });
}

TEST_F(InterchangeTest, JsonExportIsTheDocumentedLayout)
{
    // The first row is valid text, and its CR LF is written as \n. The second has a 0xFF byte in
    // its title and a lone LF in its text, so both fields are written as base64 fields instead.
    const std::string json =
        ExportDiary(ExportFormat::Json, EntriesOf({
                                            {"2024-01-15", "Quote \" and \\ slash", "Line one\r\nline two\ttab"},
                                            {"2024-01-14", "Caf\xC3\xA9 \xFF", "lone\nLF"},
                                        }));
    const std::string path = Write("export.json", json);
    // The file on disk is checked rather than the string, so writing must add no translation of
    // line endings.
    EXPECT_EQ(ReadFile(path),
              "{\n"
              "  \"entries\": [\n"
              "    {\"date\": \"2024-01-15\", \"title\": \"Quote \\\" and \\\\ slash\", \"text\": \"Line one\\nline two\\ttab\"},\n"
              "    {\"date\": \"2024-01-14\", \"title_base64\": \"Q2Fmw6kg/w==\", \"text_base64\": \"bG9uZQpMRg==\"}\n"
              "  ]\n"
              "}\n");
    // No entries still gives the full object, with an empty array and a final newline.
    EXPECT_EQ(ExportDiary(ExportFormat::Json, {}), "{\n  \"entries\": []\n}\n");
}

TEST_F(InterchangeTest, JsonExportReadsBackToTheSameRowsByteForByte)
{
    // Every byte value from 0 to 255, including NUL, used as a whole date, title and text.
    std::string allBytes;
    for (int c = 0; c < 256; ++c)
        allBytes += static_cast<char>(c);
    // The rows cover an empty entry, lone CRs and LFs beside CR LF pairs, invalid UTF-8, and NUL
    // bytes. They also cover noncharacters, U+2028, a date with a time, and a line break in a
    // title. The explicit lengths 13 and 4 keep the NULs in those strings.
    const std::vector<Row> rows = {
        {"2024-01-15", "Plain", "CR LF pairs\r\nonly\r\n"},
        {"", "", ""},
        {"2024-01-14", "lone CR", "a\rb\r\r\nc\r"},
        {"2024-01-13", "lone LF", "a\nb\r\n\nc"},
        {"\xFF\xFE", "Caf\xE9 (Latin-1)", "surrogate \xED\xA0\x80, overlong \xC0\xAF, cut \xE2\x82"},
        {"2024-01-12", std::string("nul \0 and \x01\x1F\x7F", 13), std::string("nul\0", 4) + "\r\n\"quoted\" \\ / \t"},
        {"2024-01-11", "\xEF\xBF\xBE \xF4\x8F\xBF\xBF \xE2\x80\xA8", "noncharacters and U+2028 \xEF\xBF\xBF\r\n"},
        {"2024-01-10 09:00", "line\nbreak in a title", "\r\n"},
        {allBytes, allBytes, allBytes},
    };
    const std::string path = Write("rows.json", ExportDiary(ExportFormat::Json, EntriesOf(rows)));
    // Read back through the native JSON importer, not the one for another program's export.
    const ImportResult back = ImportDiary(ImportFormat::VelmoraJson, path);
    // Added each on top, in the order given, the rows stand as exported.
    std::vector<Row> bottomFirst(rows.rbegin(), rows.rend());
    ExpectRows(back, bottomFirst);
}

TEST(ExportFormats, MarkdownAndTextAsAReaderSeesThem)
{
    // A normal entry, one with empty title and text, and one with a line break in its title and a
    // lone CR in its text.
    const std::vector<DiaryEntryText> rows = EntriesOf({
        {"2024-01-15", "Skiing", "Snow all day.\r\nHot \xC5\xBCurek."},
        {"2024-01-14", "", ""},
        {"2024-01-13", "Two\r\nlines", "lone\rCR"},
    });
    // The heading is "## date - title", or just the date when the title is empty. Each CR and LF
    // in a title becomes a space, so "Two\r\nlines" becomes "Two  lines". CR LF in the text
    // becomes LF, while a lone CR stays.
    EXPECT_EQ(ExportDiary(ExportFormat::Markdown, rows),
              "## 2024-01-15 - Skiing\n\nSnow all day.\nHot \xC5\xBCurek.\n\n"
              "## 2024-01-14\n\n"
              "## 2024-01-13 - Two  lines\n\nlone\rCR\n");
    // The dashes match the heading's length. "2024-01-15 - Skiing" has 19 characters, so it gets
    // 19 dashes.
    EXPECT_EQ(ExportDiary(ExportFormat::Text, rows),
              "2024-01-15 - Skiing\n-------------------\nSnow all day.\nHot \xC5\xBCurek.\n\n"
              "2024-01-14\n----------\n\n"
              "2024-01-13 - Two  lines\n-----------------------\nlone\rCR\n");
    // No entries gives an empty Markdown export, with no header.
    EXPECT_EQ(ExportDiary(ExportFormat::Markdown, {}), "");
}

TEST_F(InterchangeTest, DamagedOrUnreadableSourcesGiveOneClearLineAndNoEntries)
{
    // Content that is an unclosed XML element must fail the whole import, naming the entry's date.
    MakeAlmanahDiary(PathOf("broken.db"), {{2024, 1, 15, AlmanahXml("<bold>unclosed"), 2}});
    sqlite3* db = nullptr;
    // A valid SQLite database with no entries table.
    sqlite3_open(PathOf("other.db").c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE notes (x TEXT);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const struct {
        ImportFormat format;
        std::string file, bytes;  // written unless bytes is empty
        std::string source;       // what is imported: the file unless given
        std::string message;      // a part of the error
    } cases[] = {
        {ImportFormat::RedNotebook, "missing", "", "", "does not exist"},
        {ImportFormat::RedNotebook, "empty/.keep", "x", "empty", "holds no RedNotebook month files"},
        {ImportFormat::RedNotebook, "bad/2024-02.txt", "5:\n  text: [unclosed\n", "bad", "2024-02.txt is not valid YAML"},
        {ImportFormat::RedNotebook, "feb/2024-02.txt", "30:\n  text: no such day\n", "feb", "\"30\" is not a day of the month"},
        {ImportFormat::RedNotebook, "key/2024-02.txt", "\"first\\nsecond\": {text: x}\n", "key",
         "\"first second\" is not a day of the month"},
        {ImportFormat::RedNotebook, "list/2024-02.txt", "- a\n- b\n", "list", "is not a RedNotebook month"},
        {ImportFormat::Almanah, "diary.txt", "just text, not SQLite\n", "", "not an SQLite database"},
        {ImportFormat::Almanah, "other.db", "", "", "no such table: entries"},
        {ImportFormat::Almanah, "broken.db", "", "", "the entry of 2024-01-15 is damaged"},
        {ImportFormat::Almanah, "missing.db", "", "", "does not exist"},
        {ImportFormat::Lifeograph, "plain.diary", "Dear diary\n", "", "is not a Lifeograph diary"},
        {ImportFormat::Lifeograph, "noversion.diary", "LIFEOGRAPHDB\nE no\n\n", "", "has no version"},
        {ImportFormat::Lifeograph, "old.diary", "LIFEOGRAPHDB\nV 1010\nE no\n\n", "", "version 1010, which cannot be read"},
        {ImportFormat::Lifeograph, "unknown.diary", "LIFEOGRAPHDB\nV 2000\nE n\n\nID1\nE __n_1061207041\nZz what\n", "",
         "line 7 is not a line of a Lifeograph diary"},
        {ImportFormat::Lifeograph, "orphan.diary", "LIFEOGRAPHDB\nV 2000\nE n\n\nEp<no entry\n", "", "line 5 belongs to no entry"},
        {ImportFormat::Lifeograph, "nodate.diary", "LIFEOGRAPHDB\nV 2000\nE n\n\nE __n_3221226496\nEp<x\n", "",
         "neither a date nor a creation time"},
        {ImportFormat::Lifeograph, "baddate.diary", "LIFEOGRAPHDB\nV 1050\nE no\n\nO dd\n\nE__nsoon\n", "", "line 7 has no number"},
        {ImportFormat::Jrnl, "prose.txt", "Dear diary,\n[2024-01-15 09:30] late header\n", "", "line 1 comes before the first entry"},
        {ImportFormat::Jrnl, "locked.txt", "gAAAAABlpZ3xVx0-ciphertext==\n", "", "encrypted jrnl journal"},
        {ImportFormat::Jrnl, "export.json", "{\"tags\": {}}", "", "not a jrnl JSON export"},
        {ImportFormat::Jrnl, "dated.json", "{\"entries\": [{\"title\": \"t\", \"date\": \"15.01.2024\"}]}", "",
         "entry 1 has no date of the form YYYY-MM-DD"},
        {ImportFormat::DayOne, "cut.json", "{\"entries\": [{\"text\": \"x\"", "", "cut.json is not valid JSON"},
        {ImportFormat::DayOne, "zone.json",
         "{\"entries\": [{\"creationDate\": \"2024-01-15T10:00:00Z\", \"timeZone\": \"Mars/Olympus\"}]}", "",
         "the time zone \"Mars/Olympus\" is unknown"},
        {ImportFormat::DayOne, "nodate.json", "{\"entries\": [{\"text\": \"x\"}]}", "", "entry 1 has no creation date"},
        {ImportFormat::DayOne, "cut.zip", "PK\x03\x04 cut short", "", "as a ZIP archive"},
        {ImportFormat::MiniDiary, "list.json", "{\"entries\": []}", "", "not a Mini Diary JSON export"},
        {ImportFormat::MiniDiary, "key.json", "{\"entries\": {\"2024-02-30\": {\"text\": \"x\"}}}", "",
         "\"2024-02-30\" is not a date of the form YYYY-MM-DD"},
        {ImportFormat::VelmoraJson, "both.json", "{\"entries\": [{\"text\": \"a\", \"text_base64\": \"YQ==\"}]}", "",
         "entry 1 has both \"text\" and \"text_base64\""},
        {ImportFormat::VelmoraJson, "b64.json", "{\"entries\": [{\"date_base64\": \"not base64!\"}]}", "",
         "\"date_base64\" is not base64"},
        {ImportFormat::VelmoraJson, "type.json", "{\"entries\": [{\"title\": 7}]}", "", "entry 1: \"title\" is not a string"},
        {ImportFormat::VelmoraJson, "top.json", "[]", "", "is not a Velmora JSON export"},
        {ImportFormat::VelmoraJson, "folder", "", "", "is a folder, not a file"},
        {ImportFormat::VelmoraJson, "nothing.json", "", "", "No such file or directory"},
    };
    // The folder case needs a directory where a file is expected.
    fs::create_directory(m_folder / "folder");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Cases with empty bytes rely on files made above, or on nothing existing at the path.
        if (!c.bytes.empty())
            Write(c.file, c.bytes);
        // Most cases import the written file. The folder-based month cases import their folder.
        const ImportResult result = ImportDiary(c.format, PathOf(c.source.empty() ? c.file : c.source));
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.entries.empty());
        // Only a part of the error is checked, so the rest of the wording can change.
        EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
        // Every error must fit on one line.
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    }
}

TEST_F(InterchangeTest, EncryptedDiariesAreRefusedWithWhatToDo)
{
    const ImportResult lifeograph = ImportDiary(ImportFormat::Lifeograph, kFixtures + "/lifeograph/encrypted.diary");
    EXPECT_FALSE(lifeograph.ok);
    // The error must say what the user can do, not only that the diary is encrypted.
    EXPECT_NE(lifeograph.error.find("is an encrypted Lifeograph diary: remove its password in Lifeograph"),
              std::string::npos)
        << lifeograph.error;
}

// Whatever a typo or another program puts where a source is named (a FIFO,
// a device, a file larger than memory, a ZIP bomb, YAML that expands
// without end, a database whose entries are a query that never ends), the
// import neither waits nor runs out of memory: it refuses at once, in one
// line naming the file.
TEST_F(InterchangeTest, SourcesThatCouldHangOrExhaustMemoryAreRefusedAtOnce)
{
    // A FIFO, and a symlink to it, would block a reader that opens them; neither is a regular
    // file.
    ASSERT_EQ(::mkfifo(PathOf("fifo").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("fifo", PathOf("link").c_str()), 0);
    Write("sparse", "");
    ASSERT_EQ(::truncate(PathOf("sparse").c_str(), std::int64_t{1} << 40), 0);  // a terabyte, none of it on disk
    fs::create_directories(m_folder / "fifos");
    ASSERT_EQ(::mkfifo(PathOf("fifos/2024-01.txt").c_str(), 0600), 0);
    fs::create_directories(m_folder / "zeros");
    // Month files that are a FIFO, a link to /dev/zero and a link to the huge sparse file test the
    // folder import's checks on each file.
    ASSERT_EQ(::symlink("/dev/zero", PathOf("zeros/2024-01.txt").c_str()), 0);
    fs::create_directories(m_folder / "huge");
    ASSERT_EQ(::symlink(PathOf("sparse").c_str(), PathOf("huge/2024-01.txt").c_str()), 0);

    // An anchor that refers to itself.
    Write("self/2024-01.txt", "1:\n  text: hello\n  Cat: &a [*a, *a]\n");
    // Nine levels, each listing the one before ten times. a0 holds 10 scalars, a1 100, and a8
    // would expand to 10^9.
    std::string bomb = "1:\n  text: hello\n  a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    for (int i = 1; i < 9; ++i) {
        bomb += "  a" + std::to_string(i) + ": &a" + std::to_string(i) + " [";
        for (int j = 0; j < 10; ++j)
            bomb += (j ? ", *a" : "*a") + std::to_string(i - 1);
        bomb += "]\n";
    }
    Write("bomb/2024-01.txt", bomb);
    // 100001 keys in one mapping, on top of the entry's own nodes, go past a 100000-node limit.
    std::string many = "1:\n  text: hello\n  Cat:\n";
    for (int i = 0; i < 100001; ++i)
        many += "    e" + std::to_string(i) + ": null\n";
    Write("many/2024-01.txt", many);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(PathOf("view.db").c_str(), &db), SQLITE_OK);
    // A view whose recursive query never ends, standing where the entries table should be.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE VIEW entries AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                           "SELECT 2024 AS year, 1 AS month, 1 AS day, 'day ' || i AS content, 1 AS version FROM n;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ASSERT_EQ(sqlite3_open(PathOf("virtual.db").c_str(), &db), SQLITE_OK);
    // A virtual full-text table with the expected column names.
    ASSERT_EQ(sqlite3_exec(db, "CREATE VIRTUAL TABLE entries USING fts4(year, month, day, content, version);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    // 16 MiB of spaces deflate to some 16 KiB: no journal's text does that.
    const std::string spaces = "{\"entries\": [" + std::string(16 << 20, ' ') + "]}";
    MakeZip(PathOf("bomb.zip"), {{"Journal.json", spaces}});
    // An entry that inflates to more than its headers say.
    std::string text = "{\"entries\": [], \"padding\": \"";
    for (std::uint64_t i = 0; text.size() < (3 << 20); ++i)
        text += std::to_string(i * 7919 % 100003) + " ";
    text += "\"}";
    MakeZip(PathOf("lies.zip"), {{"Journal.json", text}});
    std::string lies = ReadFile(PathOf("lies.zip"));
    SetDeclaredSize(lies, 2 << 20);
    Write("lies.zip", lies);

    const std::string notAFile = " is not a regular file";
    // 1 << 40 bytes divided by 1 << 20 is 1048576, the size in MB the message must give.
    const std::string tooLarge = " is too large to import (1048576 MB)";
    const struct {
        ImportFormat format;
        std::string source;
        // Each error must contain the source's full path, followed directly by this text.
        std::string message;  // the error goes on so after the source's name
    } cases[] = {
        {ImportFormat::VelmoraJson, "fifo", notAFile},
        {ImportFormat::VelmoraJson, "link", notAFile},
        {ImportFormat::VelmoraJson, "/dev/zero", notAFile},
        {ImportFormat::VelmoraJson, "sparse", tooLarge},
        {ImportFormat::Jrnl, "fifo", notAFile},
        {ImportFormat::Jrnl, "/dev/urandom", notAFile},
        {ImportFormat::Jrnl, "sparse", tooLarge},
        {ImportFormat::Lifeograph, "link", notAFile},
        {ImportFormat::Lifeograph, "sparse", tooLarge},
        {ImportFormat::MiniDiary, "fifo", notAFile},
        {ImportFormat::MiniDiary, "sparse", tooLarge},
        {ImportFormat::DayOne, "fifo", notAFile},
        {ImportFormat::DayOne, "/dev/zero", notAFile},
        {ImportFormat::DayOne, "sparse", tooLarge},
        {ImportFormat::DayOne, "bomb.zip", ": Journal.json would inflate from 1 MB to 17 MB, more than any journal's text does"},
        {ImportFormat::DayOne, "lies.zip", ": Journal.json inflates to more than the archive says it holds"},
        {ImportFormat::RedNotebook, "fifos", "/2024-01.txt" + notAFile},
        {ImportFormat::RedNotebook, "zeros", "/2024-01.txt" + notAFile},
        {ImportFormat::RedNotebook, "huge", "/2024-01.txt is too large to import"},
        {ImportFormat::RedNotebook, "self", "/2024-01.txt uses a YAML alias (at line 3), which RedNotebook does not write"},
        {ImportFormat::RedNotebook, "bomb", "/2024-01.txt uses a YAML alias (at line 4)"},
        {ImportFormat::RedNotebook, "many", "/2024-01.txt holds more than 100000 YAML nodes"},
        {ImportFormat::Almanah, "fifo", notAFile},
        {ImportFormat::Almanah, "link", notAFile},
        {ImportFormat::Almanah, "/dev/zero", notAFile},
        {ImportFormat::Almanah, "view.db", " is not an Almanah diary (its entries are not a table but a view)"},
        {ImportFormat::Almanah, "virtual.db", " is not an Almanah diary (its entries are not a table but a virtual table)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // Device paths beginning with / are used as they stand; all other sources are in the
        // test's folder.
        const std::string source = c.source.front() == '/' ? c.source : PathOf(c.source);
        const ImportResult result = ImportDiary(c.format, source);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.entries.empty());
        // Checking the path with the message proves that the error names the source, or the month
        // file inside the folder.
        EXPECT_NE(result.error.find(source + c.message), std::string::npos) << result.error;
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    }
}

// Another diary's tags on a last line of the text, those it carries already
// and those that make no tag left out.
TEST(ImportTags, TagsGoOnALastLineUnlessTheTextCarriesThem)
{
    // In these cases @ and # are taken from a label, and a run of spaces becomes one underscore. A
    // label already present as a hash tag, in any case, is left out, as is one with no letters,
    // such as 2024, !! or a-. Trailing blank lines go before the tag line is added. Empty text
    // gets just the tag line. #walk inside the word C#walk does not count as carrying the tag.
    const struct {
        std::string text;
        std::vector<std::string> labels;
        std::string result;
    } cases[] = {
        {"Walk", {"walk", "long  walk", "@nature", "#caf\xC3\xA9"}, "Walk\n#walk #long_walk #nature #caf\xC3\xA9"},
        {"Out #Walk\n\n", {"walk", "WALK", "cafe"}, "Out #Walk\n#cafe"},
        {"", {"2024", "!!", "a-"}, ""},
        {"", {"Sport"}, "#Sport"},
        {"C#walk", {"walk"}, "C#walk\n#walk"},
    };
    // The tag line is joined with LF here, unlike the CR LF seen in imported entries.
    for (const auto& c : cases)
        EXPECT_EQ(WithTagLine(c.text, c.labels), c.result) << c.text;
}
