// velmora stats and velmora on-this-day: the real program run as a child
// process in the test's folder, checked against hand counts; both are
// looks that leave the folder as they found it.
#include <QProcess>

#include "TestSupport.h"

namespace {

struct CommandRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

CommandRun Velmora(const QStringList& args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.remove("LSAN_OPTIONS");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    env.insert("LANG", "C");
    env.insert("LC_ALL", "C");
    process.setProcessEnvironment(env);
    process.start(VELMORA_PROGRAM, args);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

// Across a month and a year end, two entries on one day, line breaks,
// Cyrillic and CJK, an entry without a date and one on a day that is none.
const std::vector<std::vector<std::string>> kYearEnd = {
    {"2026-01-02", "New year", "Second day."},                                                              // 2 + 2 words
    {"2026-01-01", "Fireworks", "Loud!<br>Very loud."},                                                     // 1 + 3
    {"2025-12-31", "Eve", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},                                          // 1 + 3 (three ideographs)
    {"2025-12-31", "Later", "Party<br>at nine \xF0\x9F\x8E\x89"},                                           // 1 + 3, the emoji no word
    {"2025-12-30", "Before", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80"},  // 1 + 2
    {"someday", "Plans", "Buy milk"},                                                                       // 1 + 2
    {"2025-11-30", "Gap", "Alone"},                                                                         // 1 + 1
    {"2025-02-29", "Odd", ""},                                                                              // 1, no calendar day
};

const char kYearEndJson[] =
    "{\"entries\": 8, \"entries_without_date\": 2, \"days_written\": 5, \"words\": 25, "
    "\"first_date\": \"2025-11-30\", \"last_date\": \"2026-01-02\", "
    "\"longest_streak\": {\"days\": 4, \"from\": \"2025-12-30\", \"to\": \"2026-01-02\"}, "
    "\"current_streak\": CURRENT, "
    "\"per_month\": {\"2025-11\": {\"entries\": 1, \"words\": 2}, \"2025-12\": {\"entries\": 3, \"words\": 11}, "
    "\"2026-01\": {\"entries\": 2, \"words\": 8}}, "
    "\"per_day\": {\"2025-11-30\": {\"entries\": 1, \"words\": 2}, \"2025-12-30\": {\"entries\": 1, \"words\": 3}, "
    "\"2025-12-31\": {\"entries\": 2, \"words\": 8}, \"2026-01-01\": {\"entries\": 1, \"words\": 4}, "
    "\"2026-01-02\": {\"entries\": 1, \"words\": 4}}}\n";

std::string WithCurrent(const std::string& current)
{
    std::string json = kYearEndJson;
    json.replace(json.find("CURRENT"), 7, current);
    return json;
}

}  // namespace

class StatsCliTest : public FolderTest {};

TEST_F(StatsCliTest, StatsCountsAsCountedByHandAndChangesNothing)
{
    const std::string diary = DiaryBytes(kYearEnd);
    WriteBytes("vl.dat", diary);
    const struct {
        const char* today;
        std::string json;
    } cases[] = {
        // The streak ends yesterday: an evening without writing yet.
        {"2026-01-03", WithCurrent("{\"days\": 4, \"from\": \"2025-12-30\", \"to\": \"2026-01-02\"}")},
        {"2026-01-02", WithCurrent("{\"days\": 4, \"from\": \"2025-12-30\", \"to\": \"2026-01-02\"}")},
        {"2026-01-04", WithCurrent("null")},
        // Today in the middle of the streak: it ends today.
        {"2025-12-31", WithCurrent("{\"days\": 2, \"from\": \"2025-12-30\", \"to\": \"2025-12-31\"}")},
    };
    for (const auto& c : cases) {
        const CommandRun run = Velmora({"stats", "--json", "--today", c.today});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.json) << c.today;
    }
    const CommandRun text = Velmora({"stats", "--today", "2026-01-03"});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.out,
              "Entries:                         8\n"
              "Entries without a calendar date: 2\n"
              "Days written:                    5\n"
              "Words:                           25\n"
              "Words per entry:                 3.1\n"
              "First date:                      2025-11-30\n"
              "Last date:                       2026-01-02\n"
              "Longest streak:                  4 days (2025-12-30 to 2026-01-02)\n"
              "Current streak:                  4 days (2025-12-30 to 2026-01-02)\n"
              "\n"
              "Month     Entries     Words\n"
              "2025-11         1         2\n"
              "2025-12         3        11\n"
              "2026-01         2         8\n");
    EXPECT_EQ(ReadBytes("vl.dat"), diary);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"vl.dat"});
}

TEST_F(StatsCliTest, AnEmptyFolderHasNoFiguresAndGetsNoFile)
{
    const CommandRun run = Velmora({"stats", "--json", "--today", "2026-01-03"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "{\"entries\": 0, \"entries_without_date\": 0, \"days_written\": 0, \"words\": 0, \"first_date\": null, "
              "\"last_date\": null, \"longest_streak\": null, \"current_streak\": null, \"per_month\": {}, "
              "\"per_day\": {}}\n");
    EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(StatsCliTest, WrongCallsAreRefusedWithALine)
{
    WriteBytes("vl.dat", DiaryBytes(kYearEnd));
    const struct {
        QStringList args;
        const char* err;
    } cases[] = {
        {{"stats", "--today", "2026-02-30"}, "velmora: --today needs a date as YYYY-MM-DD: 2026-02-30\n"},
        {{"on-this-day", "--today", "tomorrow"}, "velmora: --today needs a date as YYYY-MM-DD: tomorrow\n"},
        {{"stats", "--year", "2025"}, "velmora: --year goes with --heatmap (see velmora --help)\n"},
        {{"stats", "--heatmap", "a.svg", "--year", "25"}, "velmora: --year needs a year of four digits: 25\n"},
        {{"stats", "--heatmap", "a.svg", "--json"}, "velmora: --heatmap and --json cannot be given together\n"},
        {{"stats", "words"}, "velmora: stats takes no words besides its options: words\n"},
    };
    for (const auto& c : cases) {
        const CommandRun run = Velmora(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args.join(' ').toStdString();
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"vl.dat"});
}

TEST_F(StatsCliTest, OnThisDayShowsEarlierYearsNewestFirstAndLeapDaysOnThe28th)
{
    WriteBytes("vl.dat", DiaryBytes({{"2024-02-29", "Leap", "Once in four years<br>second line"},
                                     {"2023-02-28", "Caf\xC3\xA9", ""},
                                     {"2022-02-28", "Bytes \xFF", "Tab\there"},
                                     {"2025-02-28", "This year", "not shown"},
                                     {"02-28", "No calendar day", ""}}));
    const struct {
        const char* today;
        int exitCode;
        const char* out;
        const char* json;
    } cases[] = {
        {"2025-02-28", 0,
         "2024-02-29  Leap  (1 year ago)\n    Once in four years\n"
         "2023-02-28  Caf\xC3\xA9  (2 years ago)\n"
         "2022-02-28  Bytes \xFF  (3 years ago)\n    Tab\there\n",
         "{\"entries\": [{\"date\": \"2024-02-29\", \"title\": \"Leap\", \"text\": \"Once in four years\\nsecond "
         "line\", \"years_ago\": 1}, {\"date\": \"2023-02-28\", \"title\": \"Caf\xC3\xA9\", \"text\": \"\", "
         "\"years_ago\": 2}, {\"date\": \"2022-02-28\", \"title_base64\": \"Qnl0ZXMg/w==\", \"text\": \"Tab\\there\", "
         "\"years_ago\": 3}]}\n"},
        // A year with a 29 February shows the 28th's entries on the 28th only.
        {"2028-02-28", 0, "2025-02-28  This year  (3 years ago)\n    not shown\n"
                          "2023-02-28  Caf\xC3\xA9  (5 years ago)\n"
                          "2022-02-28  Bytes \xFF  (6 years ago)\n    Tab\there\n",
         nullptr},
        {"2028-02-29", 0, "2024-02-29  Leap  (4 years ago)\n    Once in four years\n", nullptr},
        {"2025-03-01", 1, "", "{\"entries\": []}\n"},
    };
    for (const auto& c : cases) {
        const CommandRun run = Velmora({"on-this-day", "--today", c.today});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.today << run.err;
        EXPECT_EQ(run.out, c.out) << c.today;
        if (c.json) {
            const CommandRun json = Velmora({"on-this-day", "--json", "--today", c.today});
            EXPECT_EQ(json.exitCode, c.exitCode) << c.today << json.err;
            EXPECT_EQ(json.out, c.json) << c.today;
        }
    }
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"vl.dat"});
}

TEST_F(StatsCliTest, TheHeatMapIsAYearOfSquaresWithATitleEach)
{
    WriteBytes("vl.dat", DiaryBytes(kYearEnd));
    ASSERT_TRUE(QDir().mkdir("diary"));
    ASSERT_TRUE(QDir().rename("vl.dat", "diary/vl.dat"));
    const struct {
        const char* year;
        int squares;  // days of the year
        const char* day;
    } cases[] = {
        {"2025", 365, "<title>2025-12-31: 2 entries, 8 words</title>"},
        {"2024", 366, "<title>2024-02-29: 0 entries, 0 words</title>"},
    };
    for (const auto& c : cases) {
        // A relative name is taken from where the command starts, not from --folder.
        const CommandRun run =
            Velmora({"stats", "--folder", "diary", "--heatmap", "year.svg", "--year", c.year, "--today", "2026-01-03"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "");
        const std::string svg = ReadBytes("year.svg");
        EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
        std::size_t squares = 0;
        for (std::size_t at = svg.find("<rect x="); at != std::string::npos; at = svg.find("<rect x=", at + 1))
            ++squares;
        EXPECT_EQ(squares, static_cast<std::size_t>(c.squares)) << c.year;
        EXPECT_NE(svg.find(c.day), std::string::npos) << c.year;
        EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    }
    EXPECT_EQ(FolderEntries("diary"), std::vector<std::string>{"vl.dat"});
}
