// The diary at a glance: calendar days, words, the day index as edits keep
// it, the figures and "on this day", against hand counts.
#include <functional>

#include "CoreSupport.h"
#include "diary/DiaryRows.h"
#include "diary/DiarySession.h"
#include "diary/merge/DiaryMerge.h"
#include "diary/stats/DiaryFigures.h"
#include "diary/stats/IndexedRows.h"
#include "diary/stats/OnThisDay.h"
#include "diary/stats/WordCount.h"

namespace {

DayNumber Day(const char* date)
{
    const std::optional<DayNumber> day = ParseCalendarDay(date);
    EXPECT_TRUE(day) << date;
    return day.value_or(0);
}

// Rows top row first: {date, title, text}.
DiaryRows Rows(const std::vector<std::vector<std::string>>& topFirst)
{
    std::vector<DiaryEntryText> entries;
    for (const auto& row : topFirst)
        entries.push_back({CString(row[0]), CString(row[1]), CString(row[2])});
    return DiaryRows(entries);
}

}  // namespace

TEST(CalendarDayTest, OnlyRealDaysWrittenAsTheDateDialogWritesThem)
{
    const struct {
        const char* date;
        std::optional<DayNumber> day;
    } cases[] = {
        {"1970-01-01", 0},
        {"1969-12-31", -1},
        {"2000-03-01", 11017},  // 30 years of 365 days, 7 leap days, January and February 2000
        {"2024-02-29", 19782},
        {"2023-02-29", std::nullopt},
        {"1900-02-29", std::nullopt},  // a century is no leap year
        {"2024-04-31", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"2024-00-10", std::nullopt},
        {"2024-01-00", std::nullopt},
        {"2024-2-29", std::nullopt},
        {"24-02-29", std::nullopt},
        {"2024-02-29 ", std::nullopt},
        {" 2024-02-29", std::nullopt},
        {"2024/02/29", std::nullopt},
        {"2024-02-2x", std::nullopt},
        {"+024-02-29", std::nullopt},
        {"", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseCalendarDay(c.date), c.day) << c.date;
        if (c.day) {
            EXPECT_EQ(FormatCalendarDay(*c.day), c.date);
        }
    }
}

TEST(WordCountTest, SegmentsWithALetterOrDigitAndEachIdeograph)
{
    const struct {
        std::string text;
        long long words;
    } cases[] = {
        {"", 0},
        {"Hello, world!", 2},
        {"can't stop", 2},
        {"3.14 is pi", 3},
        {"e-mail", 2},
        {"snake_case", 1},
        {"... -- !?", 0},
        {"Grüße aus Köln", 3},
        {"Привет мир", 2},
        {"Γειά σου κόσμε", 3},
        {"日本語", 3},
        {"ひらがな", 4},
        {"東京タワーへ行く", 7},                                   // the long vowel mark is no character of its own
        {"I \xE2\x9D\xA4\xEF\xB8\x8F pizza \xF0\x9F\x8D\x95", 2},  // emoji are no words
        {"line one\r\nline two", 4},
        {"tab\tseparated", 2},
        {"ab\xFF"
         "cd",
         1},          // a stray byte is part of the word
        {"\xFF", 1},  // or a word of its own
        {"\xFF\xFE \xC3", 2},
        {"日\xFF本", 3},
        {"a<br>b", 3},  // in a title "<br>" is text: a, br, b
    };
    WordCounter counter;
    for (const auto& c : cases)
        EXPECT_EQ(counter.Count(c.text), c.words) << c.text;
}

TEST(WordCountTest, AnEntrysTextTakesBrAsALineBreakAndTheDateNotAtAll)
{
    WordCounter counter;
    EXPECT_EQ(counter.CountEntry("a<br>b", "one<br>two"), 3 + 2);
    EXPECT_EQ(counter.CountEntry("", "one\r\ntwo"), counter.CountEntry("", "one<br>two"));
}

namespace {

struct FiguresCase {
    const char* name;
    std::vector<std::vector<std::string>> rows;
    const char* today;
    long long entries, withoutDate, daysWritten, words;
    std::optional<Streak> longest, current;
    std::map<std::string, DayFigures> perDay;  // by date
};

std::optional<Streak> StreakOf(long long days, const char* from, const char* to)
{
    return Streak{days, Day(from), Day(to)};
}

}  // namespace

TEST(DiaryFiguresTest, SmallDiariesCountedByHand)
{
    const FiguresCase cases[] = {
        {"empty", {}, "2026-01-03", 0, 0, 0, 0, std::nullopt, std::nullopt, {}},
        {"across a month and a year end, two on one day, two without a calendar day",
         {{"2026-01-02", "New year", "Second day."},        // 2 + 2
          {"2026-01-01", "Fireworks", "Loud! Very loud."},  // 1 + 3
          {"2025-12-31", "Eve", "日本語"},                  // 1 + 3
          {"2025-12-31", "Later", "Party\r\nat nine"},      // 1 + 3
          {"2025-12-30", "Before", "Привет мир"},           // 1 + 2
          {"someday", "Plans", "Buy milk"},                 // 1 + 2
          {"2025-11-30", "Gap", "Alone"},                   // 1 + 1
          {"2025-02-29", "Odd", ""}},                       // 1
         "2026-01-03",
         8,
         2,
         5,
         25,
         StreakOf(4, "2025-12-30", "2026-01-02"),
         StreakOf(4, "2025-12-30", "2026-01-02"),
         {{"2025-11-30", {1, 2}},
          {"2025-12-30", {1, 3}},
          {"2025-12-31", {2, 8}},
          {"2026-01-01", {1, 4}},
          {"2026-01-02", {1, 4}}}},
        {"a leap day in a streak; of two as long the later; one ending today",
         {{"2024-03-12", "c", ""},
          {"2024-03-11", "b", ""},
          {"2024-03-10", "a", ""},
          {"2024-03-01", "March", ""},
          {"2024-02-29", "Leap", "day"},
          {"2024-02-28", "Feb", ""}},
         "2024-03-12",
         6,
         0,
         6,
         7,
         StreakOf(3, "2024-03-10", "2024-03-12"),
         StreakOf(3, "2024-03-10", "2024-03-12"),
         {{"2024-02-28", {1, 1}},
          {"2024-02-29", {1, 2}},
          {"2024-03-01", {1, 1}},
          {"2024-03-10", {1, 1}},
          {"2024-03-11", {1, 1}},
          {"2024-03-12", {1, 1}}}},
        {"the last written day two days ago: no current streak",
         {{"2024-05-02", "x", ""}, {"2024-05-01", "y", ""}},
         "2024-05-04",
         2,
         0,
         2,
         2,
         StreakOf(2, "2024-05-01", "2024-05-02"),
         std::nullopt,
         {{"2024-05-01", {1, 1}}, {"2024-05-02", {1, 1}}}},
        {"yesterday written, a day after today too",
         {{"2024-05-05", "later", ""}, {"2024-05-03", "before", ""}},
         "2024-05-04",
         2,
         0,
         2,
         2,
         StreakOf(1, "2024-05-05", "2024-05-05"),
         StreakOf(1, "2024-05-03", "2024-05-03"),
         {{"2024-05-03", {1, 1}}, {"2024-05-05", {1, 1}}}},
    };
    for (const FiguresCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DiaryRows rows = Rows(c.rows);
        const DayIndex index = DayIndex::Count(rows);
        const DiaryFigures figures = WorkOutFigures(index, Day(c.today));
        EXPECT_EQ(figures.entries, c.entries);
        EXPECT_EQ(figures.entriesWithoutDate, c.withoutDate);
        EXPECT_EQ(figures.daysWritten, c.daysWritten);
        EXPECT_EQ(figures.words, c.words);
        EXPECT_EQ(figures.longest, c.longest);
        EXPECT_EQ(figures.current, c.current);
        std::map<std::string, DayFigures> perDay;
        for (const auto& [day, written] : index.Days())
            perDay[FormatCalendarDay(day)] = written;
        EXPECT_EQ(perDay, c.perDay);
        if (!c.perDay.empty()) {
            EXPECT_EQ(figures.firstDay, Day(c.perDay.begin()->first.c_str()));
            EXPECT_EQ(figures.lastDay, Day(c.perDay.rbegin()->first.c_str()));
        } else {
            EXPECT_FALSE(figures.firstDay);
            EXPECT_FALSE(figures.lastDay);
        }
        // The months add up the days.
        std::map<MonthNumber, DayFigures> perMonth;
        for (const auto& [date, written] : c.perDay) {
            perMonth[MonthOfDay(Day(date.c_str()))].entries += written.entries;
            perMonth[MonthOfDay(Day(date.c_str()))].words += written.words;
        }
        EXPECT_EQ(figures.perMonth, perMonth);
    }
}

TEST(DiaryFiguresTest, MonthsNumberOnAcrossTheYearEnd)
{
    EXPECT_EQ(MonthOfDay(Day("2026-01-01")) - MonthOfDay(Day("2025-12-31")), 1);
    EXPECT_EQ(MonthOfDay(Day("2025-12-01")), MonthOfDay(Day("2025-12-31")));
}

TEST(DiaryFiguresTest, FourLevelsFromTheQuartilesOfWordsPerDay)
{
    const struct {
        std::vector<long long> wordsPerDay;
        long long first, second, third;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8}, 2, 4, 6},
        {{11, 2, 8, 3, 8}, 3, 8, 8},
        {{40}, 40, 40, 40},
        {{}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        DayIndex index;
        DayNumber day = 0;
        for (long long words : c.wordsPerDay)
            index.Add(FormatCalendarDay(day++), words);
        const WordLevels levels = WorkOutLevels(index);
        EXPECT_EQ(levels.first, c.first);
        EXPECT_EQ(levels.second, c.second);
        EXPECT_EQ(levels.third, c.third);
    }
    const WordLevels levels{2, 4, 6};
    EXPECT_EQ(levels.LevelOf(1), 1);
    EXPECT_EQ(levels.LevelOf(2), 1);
    EXPECT_EQ(levels.LevelOf(3), 2);
    EXPECT_EQ(levels.LevelOf(6), 3);
    EXPECT_EQ(levels.LevelOf(7), 4);
}

TEST(OnThisDayTest, EarlierYearsNewestFirstAndTheLeapDayOnTheTwentyEighth)
{
    const DiaryRows rows = Rows({{"2020-02-29", "leap 2020", ""},
                                 {"2021-02-28", "28th 2021", ""},
                                 {"2016-02-29", "leap 2016", ""},
                                 {"2022-02-28", "28th 2022", ""},
                                 {"2023-03-01", "1st 2023", ""},
                                 {"2023-02-28", "28th 2023", ""},
                                 {"2023-02-28", "28th 2023 again", ""},
                                 {"02-28", "no calendar day", ""}});
    const struct {
        const char* today;
        std::vector<std::string> titles;
        std::vector<int> yearsAgo;
    } cases[] = {
        // 2025 has no 29 February: the leap days are shown on the 28th.
        {"2025-02-28",
         {"28th 2023", "28th 2023 again", "28th 2022", "28th 2021", "leap 2020", "leap 2016"},
         {2, 2, 3, 4, 5, 9}},
        {"2025-03-01", {"1st 2023"}, {2}},
        // 2024 has one: each day shows its own.
        {"2024-02-28", {"28th 2023", "28th 2023 again", "28th 2022", "28th 2021"}, {1, 1, 2, 3}},
        {"2024-02-29", {"leap 2020", "leap 2016"}, {4, 8}},
        // Only earlier years: this year's entry is no anniversary.
        {"2023-02-28", {"28th 2022", "28th 2021", "leap 2020", "leap 2016"}, {1, 2, 3, 7}},
        {"2016-02-29", {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> titles;
        std::vector<int> yearsAgo;
        for (const OnThisDayEntry& entry : EntriesOnThisDay(rows, Day(c.today))) {
            titles.emplace_back(rows.CellText(entry.row, 1));
            yearsAgo.push_back(entry.yearsAgo);
        }
        EXPECT_EQ(titles, c.titles) << c.today;
        EXPECT_EQ(yearsAgo, c.yearsAgo) << c.today;
    }
}

TEST(OnThisDayTest, AWeekAMonthAndAYearAgo)
{
    const struct {
        const char* today;
        const char* weekAgo;
        const char* monthAgo;
        const char* yearAgo;
    } cases[] = {
        {"2025-06-15", "2025-06-08", "2025-05-15", "2024-06-15"},
        {"2025-03-31", "2025-03-24", "2025-02-28", "2024-03-31"},
        {"2024-03-31", "2024-03-24", "2024-02-29", "2023-03-31"},
        {"2024-02-29", "2024-02-22", "2024-01-29", "2023-02-28"},
        {"2025-01-03", "2024-12-27", "2024-12-03", "2024-01-03"},
    };
    for (const auto& c : cases) {
        const EarlierDays earlier = EarlierDaysOf(Day(c.today));
        EXPECT_EQ(FormatCalendarDay(earlier.weekAgo), c.weekAgo) << c.today;
        EXPECT_EQ(FormatCalendarDay(earlier.monthAgo), c.monthAgo) << c.today;
        EXPECT_EQ(FormatCalendarDay(earlier.yearAgo), c.yearAgo) << c.today;
    }
}

namespace {

const std::vector<std::vector<std::string>> kEditRows = {
    {"2025-12-31", "Eve", "Party at nine"},
    {"2025-12-31", "Later", "日本語"},
    {"someday", "Plans", "Buy milk"},
    {"2025-12-30", "Before", "Привет мир"},
};

}  // namespace

TEST(DayIndexTest, EveryKindOfEditKeepsTheIndexEqualToAFreshCount)
{
    const struct {
        const char* name;
        std::function<void(RowEditor&)> edit;
    } cases[] = {
        {"add", [](RowEditor& rows) { rows.InsertTop("2026-01-01", "New", "One two three"); }},
        {"add without a calendar day", [](RowEditor& rows) { rows.InsertTop("2026-02-30", "No", "day"); }},
        {"update the words", [](RowEditor& rows) { rows.SetRow(1, "2025-12-31", "Later", "Now more words here"); }},
        {"update the day", [](RowEditor& rows) { rows.SetRow(0, "2025-12-29", "Eve", "moved"); }},
        {"update to no calendar day", [](RowEditor& rows) { rows.SetRow(3, "soon", "Before", "x"); }},
        {"update no row", [](RowEditor& rows) { rows.SetRow(9, "2025-01-01", "none", "none"); }},
        {"remove", [](RowEditor& rows) { rows.RemoveRow(1); }},
        {"remove the last of a day", [](RowEditor& rows) { rows.RemoveRow(3); }},
        {"remove no row", [](RowEditor& rows) { rows.RemoveRow(-1); }},
        {"sort", [](RowEditor& rows) { SortRowsByColumn(rows, 0); }},
        {"replay",
         [](RowEditor& rows) {
             ReplayEdits({{JournalEdit::Add, 0, 0, "2026-01-02", "Replayed", "a b"},
                          {JournalEdit::Update, 2, 0, "2025-12-31", "Changed", "c"},
                          {JournalEdit::Remove, 4, 0, {}, {}, {}},
                          {JournalEdit::ColumnClick, 0, 1, {}, {}, {}},
                          {JournalEdit::Remove, 0, 0, {}, {}, {}}},
                         rows);
         }},
        {"merge",
         [](RowEditor& rows) {
             const std::vector<DiaryEntryText> base = RowsTopFirst(rows);
             std::vector<DiaryEntryText> theirs = base;
             theirs.erase(theirs.begin() + 2);
             theirs[0].strText = "Party at ten, not nine";
             theirs.insert(theirs.begin(), {"2026-01-05", "Theirs", "From the other computer"});
             ReplaceRows(rows, MergeDiaries(&base, RowsTopFirst(rows), theirs, "laptop").rows);
         }},
    };
    // The index whole before the edit, or counted in slices up to a row
    // (the rest counted after it).
    for (const int counted : {4, 0, 1, 2, 3}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(counted) + " rows counted first");
            DiaryRows inner = Rows(kEditRows);
            IndexedRows rows(inner);
            EXPECT_EQ(rows.CountSome(counted), counted == 4);
            c.edit(rows);
            EXPECT_EQ(rows.Index(), DayIndex::Count(inner));
            // Kept by the edits, not counted again.
            EXPECT_EQ(rows.FullCounts(), 1);
        }
    }
}

TEST(DayIndexTest, RowsChangedAroundTheIndexAreCountedAgain)
{
    DiaryRows inner = Rows(kEditRows);
    IndexedRows rows(inner);
    EXPECT_EQ(rows.Index().Total().entries, 4);
    inner.InsertTop("2026-01-01", "Behind", "its back");
    EXPECT_EQ(rows.Index(), DayIndex::Count(inner));
    EXPECT_EQ(rows.FullCounts(), 2);
    // From there on the edits keep it again.
    rows.RemoveRow(0);
    EXPECT_EQ(rows.Index(), DayIndex::Count(inner));
    EXPECT_EQ(rows.FullCounts(), 2);
}

TEST(DayIndexTest, SlicesCountWhatOneCountCounts)
{
    DiaryRows inner = Rows(kEditRows);
    IndexedRows rows(inner);
    EXPECT_FALSE(rows.IndexReady());
    EXPECT_FALSE(rows.CountSome(3));
    EXPECT_FALSE(rows.IndexReady());
    EXPECT_TRUE(rows.CountSome(3));
    EXPECT_TRUE(rows.IndexReady());
    EXPECT_EQ(rows.Index(), DayIndex::Count(inner));
    EXPECT_EQ(rows.FullCounts(), 1);
}

TEST(DayIndexTest, ManyThreadsCountWhatOneCounts)
{
    std::vector<std::vector<std::string>> many;
    for (int i = 0; i < 5000; ++i)
        many.push_back({FormatCalendarDay(i % 700), "Title " + std::to_string(i), std::string(i % 13, 'w') + " x y"});
    const DiaryRows rows = Rows(many);
    EXPECT_EQ(DayIndex::Count(rows, 4), DayIndex::Count(rows, 1));
}

class StatsSessionTest : public CoreFolderTest {};

TEST_F(StatsSessionTest, TheSessionsIndexFollowsItsEditsAndAMergeBeforeASave)
{
    WriteBytes("vl.dat", DiaryBytes(kEditRows));
    DiarySession session;
    std::string error;
    ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error)) << error;
    EXPECT_EQ(session.Days().Total().entries, 4);
    ASSERT_TRUE(session.Apply({JournalEdit::Add, 0, 0, "2026-01-01", "Added", "one two"}));
    ASSERT_TRUE(session.Apply({JournalEdit::Update, 1, 0, "2025-12-30", "Moved", "three"}));
    ASSERT_TRUE(session.Apply({JournalEdit::Remove, 2, 0, {}, {}, {}}));
    ASSERT_TRUE(session.Apply({JournalEdit::ColumnClick, 0, 0, {}, {}, {}}));
    EXPECT_EQ(session.Days(), DayIndex::Count(session.Rows()));
    // A sync tool's copy with an entry of its own, merged before the save.
    WriteBytes("vl.sync-conflict-20261201-101010-ABCDEFG.dat",
               DiaryBytes({{"2026-01-07", "Synced", "from elsewhere"}, kEditRows[0], kEditRows[1], kEditRows[2], kEditRows[3]}));
    const DiarySession::Saving saving = session.SaveNow();
    ASSERT_TRUE(saving.saved);
    ASSERT_TRUE(saving.waiting) << (saving.notices.empty() ? "" : saving.notices[0]);
    // No base yet on this computer: a union, which brings back the entry
    // removed and the one changed here as well.
    EXPECT_EQ(saving.waiting->added, 3) << saving.waiting->Message();
    EXPECT_EQ(session.Rows().RowCount(), 7);
    EXPECT_EQ(session.Days().Day(Day("2026-01-07")), (DayFigures{1, 3}));
    EXPECT_EQ(session.Days(), DayIndex::Count(session.Rows()));
    EXPECT_EQ(session.DaysFullCounts(), 1);
}
