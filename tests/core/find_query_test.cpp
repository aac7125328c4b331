// Find in the diary core: which entries a query matches, where in a cell,
// which line of a text, and a search over rows in slices.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "diary/find/EntryQuery.h"
#include "diary/find/EntrySearch.h"

namespace {

// Awkward texts: German, Greek and Cyrillic case, emoji, quotes, a word in
// the date only, bytes that are not UTF-8, letters that do not decompose.
const EntryFields kDiary[] = {
    {"2021-03-04", "Straße und Fluss", "Wir gingen die Große Straße entlang.\r\nDann: Café. © 2021"},
    {"2021-03-05", "ΟΔΟΣ", "Ο δρόμος ήταν μακρύς.\r\nΣοφία είπε: καλημέρα"},
    {"2021-03-06", "Москва", "Привет, ЁЛКА!\r\nЙогурт"},
    {"2021-03-07", "Party 🎉", "\"Quoted words\" here\r\nand 😀 smile"},
    {"1999-12-31", "Only the date", "nothing else"},
    {"2021-03-08", "Latin-1 bytes", "caf\xE9 na\xEFve \xC3"},
    {"2021-03-09", "Łódź trip", "İstanbul, then Ørsted. ﬁne"},
};
constexpr int kRows = static_cast<int>(std::size(kDiary));

std::vector<int> MatchingRows(const EntryQuery& query)
{
    std::vector<int> rows;
    for (int row = 0; row < kRows; ++row) {
        if (query.Matches(kDiary[row].date, kDiary[row].title, kDiary[row].text))
            rows.push_back(row);
    }
    return rows;
}

EntryFields DiaryRow(int row)
{
    return kDiary[row];
}

}  // namespace

TEST(FindQuery, MatchesTheEntriesEveryWordOccursIn)
{
    struct Case {
        const char* query;
        bool matchCase;
        std::vector<int> rows;
    };
    const Case cases[] = {
        // Case and accents ignored, Latin-1 bytes not taken for letters.
        {"cafe", false, {0}},
        {"CAFÉ", false, {0}},
        {"Café", true, {0}},
        {"café", true, {}},
        {"strasse", false, {0}},
        {"STRASSE fluss", false, {0}},
        // Words in any order; a phrase in order, across a line break too.
        {"straße große", false, {0}},
        {"\"große straße\"", false, {0}},
        {"\"straße große\"", false, {}},
        {"\"entlang. dann\"", false, {0}},
        {"nothing zürich", false, {}},
        // Greek final sigma and accents, Cyrillic case and diaeresis.
        {"οδος", false, {1}},
        {"ΣΟΦΙΑ καλημερα", false, {1}},
        {"ΟΔΟΣ", true, {1}},
        {"οδοσ", true, {}},
        {"ёлка", false, {2}},
        {"МОСКВА привет", false, {2}},
        // Emoji, and double quotes in the text itself.
        {"🎉", false, {3}},
        {"😀 smile", false, {3}},
        {"\"quoted words\"", false, {3}},
        {"\"words here\"", false, {}},
        // The date is searched like the title and the text.
        {"1999", false, {4}},
        {"2021-03 smile", false, {3}},
        {"2021", false, {0, 1, 2, 3, 5, 6}},
        {"the", false, {4, 6}},
        // Bytes that are not UTF-8 match only themselves: not "é" (C3 A9),
        // not the second byte of "©" (C2 A9).
        {"caf\xE9", false, {5}},
        {"\xE9", false, {5}},
        {"\xC3", false, {5}},
        {"\xA9", false, {}},
        {"na\xEFve", true, {5}},
        // Letters of their own that still have an ASCII base; a ligature.
        {"lodz", false, {6}},
        {"ISTANBUL orsted", false, {6}},
        {"fine", false, {6}},
        // Nothing to look for matches nothing.
        {"", false, {}},
        {"  ", false, {}},
        {"\"\"", false, {}},
        {"\xCC\x81", false, {}},  // a lone combining accent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.query) + (c.matchCase ? " (match case)" : ""));
        EXPECT_EQ(MatchingRows(EntryQuery::Parse(c.query, c.matchCase)), c.rows);
    }
}

// A word that is a tag matches that tag in the title or text, nothing longer
// and not the plain word; quoted it is text as before.
TEST(FindQuery, ATagWordMatchesTheTagExactly)
{
    const EntryFields diary[] = {
        {"2026-01-01", "Out", "a #walk by the river"},
        {"2026-01-02", "#Walk", "rain"},
        {"2026-01-03", "Long", "#walking and walk, C#walk"},
        {"2026-01-04", "Café", "#CAFÉ\r\n#walk-"},
        {"2026-01-05", "Bytes", "#walk\xE9 #caf\xE9"},
        {"#walk", "In the date", "no tag here"},
    };
    struct Case {
        const char* query;
        bool matchCase;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"#walk", false, {0, 1, 3, 4}},
        {"#WALK", false, {0, 1, 3, 4}},
        {"#walk", true, {0, 3, 4}},
        {"#Walk", true, {1}},
        {"#walk river", false, {0}},
        {"#walk #cafe", false, {3}},
        {"#café", true, {}},
        {"#CAFÉ", true, {3}},
        {"#walking", false, {2}},
        {"walk", false, {0, 1, 2, 3, 4, 5}},
        {"\"#walk\"", false, {0, 1, 2, 3, 4, 5}},
        {"#2026", false, {}},  // no tag: the text "#2026"
        {"#caf", false, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.query) + (c.matchCase ? " (match case)" : ""));
        const EntryQuery query = EntryQuery::Parse(c.query, c.matchCase);
        std::vector<int> rows;
        for (int row = 0; row < static_cast<int>(std::size(diary)); ++row) {
            if (query.Matches(diary[row].date, diary[row].title, diary[row].text))
                rows.push_back(row);
        }
        EXPECT_EQ(rows, c.rows);
    }
    // Marked where the tag is, and the line it is on.
    EXPECT_EQ(EntryQuery::Parse("#walk", false).Highlights("#walking #Walk, #walk-"),
              (std::vector<EntryQuery::Range>{{9, 14}, {16, 21}}));
    EXPECT_EQ(EntryQuery::Parse("#walk", false).FirstMatchingLine("walk\r\n#walking\r\nthen #walk"), "then #walk");
}

TEST(FindQuery, TermsAreFoldedOnceWithoutRepeats)
{
    const EntryQuery query = EntryQuery::Parse("Straße \"ΣΟΦΊΑ \t Ω\" ŁÓDŹ straße \"unclosed  End", false);
    EXPECT_EQ(query.Terms(), (std::vector<std::string>{"σοφια ω", "unclosed end", "strasse", "lodz"}));
    EXPECT_FALSE(query.MatchCase());
    EXPECT_EQ(EntryQuery::Parse("Straße", true).Terms(), std::vector<std::string>{"Straße"});
    EXPECT_TRUE(EntryQuery::Parse("\" \"", false).Empty());
}

TEST(FindQuery, HighlightsAreWholeCharactersOfTheCell)
{
    using Ranges = std::vector<EntryQuery::Range>;
    struct Case {
        const char* query;
        const char* cell;
        Ranges ranges;
    };
    const Case cases[] = {
        {"strasse", "Die Straße, STRASSE.", {{4, 11}, {13, 20}}},
        {"s", "ß", {{0, 2}}},                          // half of what ß folds to
        {"\"b c\" a", "a b\r\n c", {{0, 1}, {2, 7}}},  // the white space run is one space
        {"ab bc", "abc", {{0, 3}}},                    // overlapping ones joined
        {"cafe", "caf\xE9 Café", {{5, 10}}},
        {"x", "Café", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.query) + " in " + c.cell);
        EXPECT_EQ(EntryQuery::Parse(c.query, false).Highlights(c.cell), c.ranges);
    }
}

TEST(FindQuery, FirstMatchingLineOfTheText)
{
    EXPECT_EQ(EntryQuery::Parse("cafe", false).FirstMatchingLine("one\r\ntwo Café\r\nthree café"), "two Café");
    EXPECT_EQ(EntryQuery::Parse("dann strasse", false).FirstMatchingLine(kDiary[0].text),
              "Wir gingen die Große Straße entlang.");
    EXPECT_EQ(EntryQuery::Parse("dann", false).FirstMatchingLine(kDiary[0].text), "Dann: Café. © 2021");
    EXPECT_EQ(EntryQuery::Parse("first", false).FirstMatchingLine("first"), "first");
    // Found by the title alone: no line of the text.
    EXPECT_EQ(EntryQuery::Parse("fluss", false).FirstMatchingLine(kDiary[0].text), "");
}

TEST(FindQuery, NarrowsWhatTypingOneMoreLetterGives)
{
    struct Case {
        const char* query;
        const char* wider;
        bool matchCase;
        bool narrows;
    };
    const Case cases[] = {
        {"gard", "gar", false, true},
        {"GARD", "gar", false, true},
        {"garden x", "gar", false, true},
        {"\"a b\"", "a", false, true},
        {"gar", "gard", false, false},
        {"gar", "gar x", false, false},
        {"gard", "", false, false},
        // A tag is no part of a longer one: typing on after it starts afresh.
        {"#walk", "#wal", false, false},
        {"#walk x", "#walk", false, true},
        {"#walk", "walk", false, true},
        {"#walk", "\"#wal\"", false, true},
        {"walk", "#walk", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.query) + " / " + c.wider);
        EXPECT_EQ(EntryQuery::Parse(c.query, c.matchCase).Narrows(EntryQuery::Parse(c.wider, c.matchCase)), c.narrows);
    }
    EXPECT_FALSE(EntryQuery::Parse("gard", true).Narrows(EntryQuery::Parse("gar", false)));
}

TEST(FindSearch, FindsTheFirstMatchFromTheStartRowWrappingRound)
{
    struct Case {
        const char* query;
        int startRow;
        int first;
    };
    const Case cases[] = {
        {"2021", 4, 5},  // row 4 does not match: the next one does
        {"2021", 0, 0},  // the start row itself
        {"the", 5, 6},
        {"1999", 5, 4},  // wrapped round to the top
        {"nowhere", 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.query) + " from " + std::to_string(c.startRow));
        EntrySearch search;
        search.Start(EntryQuery::Parse(c.query, false), kRows, c.startRow);
        search.Finish(DiaryRow);
        EXPECT_TRUE(search.Complete());
        EXPECT_EQ(search.First(), c.first);
        EXPECT_EQ(search.Matches(), MatchingRows(search.Query()));
        EXPECT_EQ(search.Count(), static_cast<int>(search.Matches().size()));
    }
}

TEST(FindSearch, NextAndPreviousWrapRound)
{
    EntrySearch search;
    search.Start(EntryQuery::Parse("2021", false), kRows, 3);
    search.Finish(DiaryRow);
    ASSERT_EQ(search.Matches(), (std::vector<int>{0, 1, 2, 3, 5, 6}));
    EXPECT_EQ(search.After(3), 5);
    EXPECT_EQ(search.After(4), 5);
    EXPECT_EQ(search.After(6), 0);
    EXPECT_EQ(search.Before(5), 3);
    EXPECT_EQ(search.Before(0), 6);
    EXPECT_EQ(search.Before(-1), 6);  // no row selected
    EXPECT_EQ(search.After(-1), 0);
    EXPECT_EQ(search.Ordinal(5), 5);
    EXPECT_EQ(search.Ordinal(4), 0);

    search.Start(EntryQuery::Parse("nowhere", false), kRows, 0);
    search.Finish(DiaryRow);
    EXPECT_EQ(search.After(0), -1);
    EXPECT_EQ(search.Before(0), -1);
}

TEST(FindSearch, ANarrowerQueryLooksOnlyAtThePreviousMatches)
{
    EntrySearch wide;
    wide.Start(EntryQuery::Parse("th", false), kRows, 2);
    wide.Finish(DiaryRow);
    const EntryQuery narrower = EntryQuery::Parse("the", false);
    ASSERT_TRUE(narrower.Narrows(wide.Query()));
    const int wider = wide.Count();
    int looked = 0;
    ASSERT_TRUE(wide.Narrow(narrower, 5));
    wide.Finish([&looked](int row) {
        ++looked;
        return kDiary[row];
    });
    EXPECT_EQ(looked, wider);
    EXPECT_EQ(wide.Matches(), (std::vector<int>{4, 6}));
    EXPECT_EQ(wide.First(), 6);
    // Only a query that narrows it, after a search that is complete.
    EXPECT_FALSE(wide.Narrow(EntryQuery::Parse("th", false), 0));
    wide.Start(EntryQuery::Parse("th", false), kRows, 0);
    EXPECT_FALSE(wide.Narrow(narrower, 0));
}

TEST(FindSearch, AWordTypedOnLooksOnlyWhereItsStartWasFound)
{
    // Texts long enough for several pieces, with the word's start early and
    // the whole word late, in other cases, split by an accent, or across
    // the line break a phrase may span.
    std::vector<std::string> texts;
    for (int i = 0; i < 240; ++i) {
        std::string text(static_cast<std::size_t>(i * 7 % 301), i % 2 ? 'x' : ' ');
        text += i % 4 == 0 ? " gar " : " ";
        text += std::string(static_cast<std::size_t>(i * 13 % 97), '-');
        const char* words[] = {"Garden", "GARAGE", "Ga\xCC\x81rden", "gar\r\nden", "garde", "garden"};
        text += words[i % 6];
        if (i % 9 == 0)
            text += " the garden path";
        texts.push_back(text);
    }
    auto rows = [&texts](int row) { return EntryFields{"2020-01-01", row % 10 == 0 ? "garden" : "t", texts[static_cast<std::size_t>(row)]}; };
    const int n = static_cast<int>(texts.size());
    EntrySearch typed;
    typed.Start(EntryQuery::Parse("g", false), n, 0);
    typed.Finish(rows);
    for (const char* query : {"ga", "gar", "gard", "garde", "garden", "\"garden p", "\"garden path"}) {
        SCOPED_TRACE(query);
        const EntryQuery next = EntryQuery::Parse(query, false);
        ASSERT_TRUE(next.Continues(typed.Query()));
        ASSERT_TRUE(typed.Narrow(next, 17));
        typed.Finish(rows);
        EntrySearch whole;
        whole.Start(next, n, 17);
        whole.Finish(rows);
        EXPECT_EQ(typed.Matches(), whole.Matches());
        EXPECT_FALSE(whole.Matches().empty());
    }
    // The word being typed after others: only it is looked for.
    typed.Start(EntryQuery::Parse("path x", false), n, 0);
    typed.Finish(rows);
    for (const char* query : {"path xx", "path xxx", "path xxxx"}) {
        SCOPED_TRACE(query);
        ASSERT_TRUE(EntryQuery::Parse(query, false).Continues(typed.Query()));
        ASSERT_TRUE(typed.Narrow(EntryQuery::Parse(query, false), 0));
        typed.Finish(rows);
        EntrySearch whole;
        whole.Start(EntryQuery::Parse(query, false), n, 0);
        whole.Finish(rows);
        EXPECT_EQ(typed.Matches(), whole.Matches());
        EXPECT_FALSE(whole.Matches().empty());
    }
    struct Case {
        const char* query;
        const char* shorter;
        bool continues;
    };
    const Case cases[] = {
        {"garden r", "garden", false},  // a new word, not one typed on
        {"garden ra", "garden r", true},
        {"ra garden", "r garden", false},  // not the word at the end
        {"agar", "gar", false},
        {"gar ", "ga", false},  // the word is finished
        {"\"the ri", "\"the r", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.query) + " / " + c.shorter);
        EXPECT_EQ(EntryQuery::Parse(c.query, false).Continues(EntryQuery::Parse(c.shorter, false)), c.continues);
    }
}

TEST(FindSearch, RunsInSlicesAndThreadsToTheSameResult)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 1000; ++i)
        texts.push_back(i % 7 == 3 ? "Garden, Straße " + std::to_string(i) : "train " + std::to_string(i));
    auto rows = [&texts](int row) { return EntryFields{"2020-01-01", "title", texts[static_cast<std::size_t>(row)]}; };

    EntrySearch whole(2);
    whole.Start(EntryQuery::Parse("strasse", false), 1000, 500);
    whole.Finish(rows);
    EXPECT_EQ(whole.Count(), 143);

    for (const int threads : {1, 3}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        EntrySearch sliced(threads);
        sliced.Start(EntryQuery::Parse("strasse", false), 1000, 500);
        int early = 0;  // returns at the deadline before the end
        while (!sliced.Run(rows, EntrySearch::Deadline::clock::now()))
            ++early;
        EXPECT_GE(early, 1);
        EXPECT_EQ(sliced.Matches(), whole.Matches());
        EXPECT_EQ(sliced.First(), 500);
        EXPECT_EQ(sliced.Count(), 143);
    }
}
