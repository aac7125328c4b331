// Merging another version of the diary entry by entry: each case checked
// row by row, then merged again to see that nothing changes.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "diary/merge/DiaryMerge.h"

using namespace std::string_literals;

namespace {

using Rows = std::vector<DiaryEntryText>;
using Lines = std::vector<std::string>;  // "date|title|text" each

Rows ToRows(const Lines& lines)
{
    Rows rows;
    for (const std::string& line : lines) {
        const std::size_t a = line.find('|');
        const std::size_t b = line.find('|', a + 1);
        rows.push_back(
            {CString(line.substr(0, a)), CString(line.substr(a + 1, b - a - 1)), CString(line.substr(b + 1))});
    }
    return rows;
}

Lines ToLines(const Rows& rows)
{
    Lines lines;
    for (const DiaryEntryText& e : rows)
        lines.push_back(e.strDate.str() + "|" + e.strTitle.str() + "|" + e.strText.str());
    return lines;
}

struct Counts {
    int added = 0, removed = 0, changed = 0, conflicts = 0, keptChanged = 0;
    bool operator==(const Counts&) const = default;
};
Counts CountsOf(const MergeResult& r) { return {r.added, r.removed, r.changed, r.conflicts, r.keptChanged}; }
std::ostream& operator<<(std::ostream& os, const Counts& c)
{
    return os << "added " << c.added << ", removed " << c.removed << ", changed " << c.changed << ", conflicts "
              << c.conflicts << ", kept changed " << c.keptChanged;
}

const std::string A = "2026-03-01|Walk|By the river";
const std::string B = "2026-02-01|Dentist|Check-up";
const std::string B1 = "2026-02-01|Dentist|Check-up, one filling";
const std::string B2 = "2026-02-01|Dentist|Check-up, all well";
const std::string B1Marked = "2026-02-01|Dentist [other version: ABCDEF7]|Check-up, one filling";
const std::string B2Marked = "2026-02-01|Dentist [other version: ABCDEF7]|Check-up, all well";
const std::string BRenamed = "2026-02-01|Dentist, Dr Roy|Check-up";
const std::string C = "2026-01-01|Train|To Lyon\r\nBack on Sunday.";
// Entries of one date and title.
const std::string W1 = "2026-01-02|Walk|Morning";
const std::string W2 = "2026-01-02|Walk|Noon";
const std::string W3 = "2026-01-02|Walk|Evening";
const std::string W2Here = "2026-01-02|Walk|Noon, in the rain";
const std::string W2There = "2026-01-02|Walk|Noon, with Ana";
const std::string W2ThereMarked = "2026-01-02|Walk [other version: ABCDEF7]|Noon, with Ana";
const std::string W2Marked = "2026-01-02|Walk [other version: ABCDEF7]|Noon";
const std::string W3Here = "2026-01-02|Walk|Evening, late";
// Bytes that are not UTF-8, and a zero byte inside a text.
const std::string L = "2026-04-01|Caf\xE9|Na\xEFve\x80"s;
const std::string LThere = "2026-04-01|Caf\xE9|Na\xEFve\xFF"s;
const std::string LHere = "2026-04-01|Caf\xE9|Na\xEFve\xFE"s;
const std::string LThereMarked = "2026-04-01|Caf\xE9 [other version: ABCDEF7]|Na\xEFve\xFF"s;
const std::string Z = "2026-04-02|Zero|a\0b"s;
const std::string ZThere = "2026-04-02|Zero|a\0c"s;

struct MergeCase {
    const char* what;
    std::optional<Lines> base;  // nullopt: none known
    Lines ours, theirs, merged;
    Counts counts;
};

const MergeCase kCases[] = {
    {"nothing changed", Lines{A, B, C}, {A, B, C}, {A, B, C}, {A, B, C}, {}},
    {"added there", Lines{A, C}, {A, C}, {A, B, C}, {A, B, C}, {.added = 1}},
    {"added here", Lines{A, C}, {A, B, C}, {A, C}, {A, B, C}, {}},
    {"added on both, differently", Lines{C}, {A, C}, {B, C}, {A, B, C}, {.added = 1}},
    {"added on both, the same", Lines{C}, {B, C}, {B, C}, {B, C}, {}},
    {"removed there", Lines{A, B, C}, {A, B, C}, {A, C}, {A, C}, {.removed = 1}},
    {"removed here", Lines{A, B, C}, {A, C}, {A, B, C}, {A, C}, {}},
    {"removed on both", Lines{A, B, C}, {A, C}, {A, C}, {A, C}, {}},
    {"changed there", Lines{A, B, C}, {A, B, C}, {A, B1, C}, {A, B1, C}, {.changed = 1}},
    {"changed here", Lines{A, B, C}, {A, B1, C}, {A, B, C}, {A, B1, C}, {}},
    {"the same change on both", Lines{A, B, C}, {A, B1, C}, {A, B1, C}, {A, B1, C}, {}},
    {
        "changed differently on both: theirs below ours, marked",
        Lines{A, B, C},
        {A, B2, C},
        {A, B1, C},
        {A, B2, B1Marked, C},
        {.conflicts = 1},
    },
    {
        "changed there, removed here: theirs marked, by date",
        Lines{A, B, C},
        {A, C},
        {A, B1, C},
        {A, B1Marked, C},
        {.conflicts = 1},
    },
    {
        "changed here, removed there: ours kept",
        Lines{A, B, C},
        {A, B1, C},
        {A, C},
        {A, B1, C},
        {.keptChanged = 1},
    },
    {
        "a changed title is a removal and an addition",
        Lines{A, B, C},
        {A, B, C},
        {A, BRenamed, C},
        {A, BRenamed, C},
        {.added = 1, .removed = 1},
    },
    {"no base: a union", std::nullopt, {A, B, C}, {A, B1}, {A, B, B1, C}, {.added = 1}},
    {"no base: exact duplicates once", std::nullopt, {A, C}, {B, A, B, A, C}, {A, B, C}, {.added = 1}},
    {"no base: our own duplicates stay", std::nullopt, {A, A, C}, {A, C}, {A, A, C}, {}},
    {"no base: nothing here", std::nullopt, {}, {A, B, C}, {A, B, C}, {.added = 3}},
    {
        "one date and title: one removed there among others, another changed here",
        Lines{W1, W2, W3},
        {W1, W2, W3Here},
        {W1, W3},
        {W1, W3Here},
        {.removed = 1},
    },
    {
        "one date and title: the second changed differently on both",
        Lines{W1, W2, W3},
        {W1, W2Here, W3},
        {W1, W2There, W3},
        {W1, W2Here, W2ThereMarked, W3},
        {.conflicts = 1},
    },
    {
        "one date and title: the same change on both, in other places",
        Lines{W1},
        {W2, W2Here},
        {W2Here},
        {W2, W2Here},
        {},
    },
    {
        "one date and title: equal entries changed alike there, removed here: one marked copy",
        Lines{W1, W1},
        {},
        {W2There, W2There},
        {W2ThereMarked},
        {.conflicts = 1},
    },
    {"one date and title: one more there, above the first", Lines{W1}, {W1}, {W2, W1}, {W1, W2}, {.added = 1}},
    {"one date and title: the same one added on both", Lines{W1}, {W2, W1}, {W1, W2}, {W2, W1}, {}},
    {
        "one date and title: one more of a text is no change",
        Lines{W1, W1},
        {W1, W1},
        {W1, W2},
        {W1, W1, W2},
        {.added = 1},
    },
    {
        "bytes that are not UTF-8: a change",
        Lines{L, Z},
        {L, Z},
        {LThere, ZThere},
        {LThere, ZThere},
        {.changed = 2},
    },
    {
        "bytes that are not UTF-8: a conflict",
        Lines{L},
        {LHere},
        {LThere},
        {LHere, LThereMarked},
        {.conflicts = 1},
    },
    {
        "placed by date in a list newest first",
        Lines{},
        {"2026-05-01|a|", "2026-03-01|b|", "2026-01-01|c|"},
        {"2026-02-01|y|", "2025-12-01|end|", "2026-03-01|z|", "2026-06-01|top|", "2026-04-01|d|", "2026-02-01|x|"},
        {"2026-06-01|top|", "2026-05-01|a|", "2026-04-01|d|", "2026-03-01|b|", "2026-03-01|z|", "2026-02-01|y|",
         "2026-02-01|x|", "2026-01-01|c|", "2025-12-01|end|"},
        {.added = 6},
    },
    {
        "placed by date in a list oldest first",
        Lines{},
        {"2026-01-01|c|", "2026-03-01|b|", "2026-05-01|a|"},
        {"2026-06-01|top|", "2026-02-01|y|", "2025-12-01|first|", "2026-03-01|z|"},
        {"2025-12-01|first|", "2026-01-01|c|", "2026-02-01|y|", "2026-03-01|b|", "2026-03-01|z|", "2026-05-01|a|",
         "2026-06-01|top|"},
        {.added = 4},
    },
    {
        "placed by date in a list mostly newest first: above the first older row",
        Lines{},
        {"2026-05-01|a|", "2026-01-01|b|", "2026-03-01|c|", "2026-02-01|d|"},
        {"2026-02-15|y|", "2026-04-01|x|"},
        {"2026-05-01|a|", "2026-04-01|x|", "2026-02-15|y|", "2026-01-01|b|", "2026-03-01|c|", "2026-02-01|d|"},
        {.added = 2},
    },
    {
        "nothing here: their order kept",
        Lines{},
        {},
        {"2026-01-01|a|", "2026-02-01|b|", "2026-03-01|c|"},
        {"2026-01-01|a|", "2026-02-01|b|", "2026-03-01|c|"},
        {.added = 3},
    },
};

}  // namespace

TEST(DiaryMergeTest, CasesRowByRowAndMergedAgainUnchanged)
{
    for (const MergeCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const Rows base = c.base ? ToRows(*c.base) : Rows();
        const Rows* pBase = c.base ? &base : nullptr;
        const Rows ours = ToRows(c.ours);
        const Rows theirs = ToRows(c.theirs);
        const MergeResult merged = MergeDiaries(pBase, ours, theirs, "ABCDEF7");
        EXPECT_EQ(ToLines(merged.rows), c.merged);
        EXPECT_EQ(CountsOf(merged), c.counts);
        EXPECT_EQ(merged.Changed(), ToLines(merged.rows) != c.ours);
        Rows movedOurs = ours;
        EXPECT_EQ(ToLines(MergeDiaries(pBase, std::move(movedOurs), theirs, "ABCDEF7").rows), c.merged);

        const MergeResult again = MergeDiaries(pBase, merged.rows, theirs, "ABCDEF7");
        EXPECT_EQ(ToLines(again.rows), c.merged);
        EXPECT_FALSE(again.Changed());
    }
}

TEST(DiaryMergeTest, MarkKeepsTitleOnOneLine)
{
    EXPECT_EQ(OtherVersionTitle("Walk", "vl (conflicted copy 2026-12-01 101010).dat").str(),
              "Walk [other version: vl (conflicted copy 2026-12-01 101010).dat]");
    EXPECT_EQ(OtherVersionMark("a\r\nb\x01"), " [other version: a  b ]");
    EXPECT_EQ(OtherVersionMark(""), " [other version]");
}

// Every base, our and their version made of a few entries (three texts of
// one date and title, and one earlier merge's marked version), with and
// without a base: the merge loses no entry either side wrote, and merging
// its result again with the same version changes nothing.
TEST(DiaryMergeTest, NoEntryLostAndIdempotentOverSmallDiaries)
{
    const std::vector<std::string> pool = {W1, W2, W3, W2Marked};
    const auto lists = [&pool](std::size_t maxLength) {
        std::vector<Lines> all = {{}};
        for (std::size_t from = 0; from < all.size(); ++from) {
            if (all[from].size() == maxLength)
                continue;
            for (const std::string& entry : pool) {
                Lines longer = all[from];
                longer.push_back(entry);
                all.push_back(longer);
            }
        }
        return all;
    };
    const std::vector<Lines> bases = lists(2);
    const std::vector<Lines> sides = lists(3);
    std::vector<Rows> sideRows;
    for (const Lines& side : sides)
        sideRows.push_back(ToRows(side));
    const auto contains = [](const Lines& rows, const std::string& line) {
        return std::find(rows.begin(), rows.end(), line) != rows.end();
    };
    const auto marked = [](const std::string& line) {
        const std::size_t bar = line.find('|', line.find('|') + 1);
        return line.substr(0, bar) + " [other version: ABCDEF7]" + line.substr(bar);
    };
    for (std::size_t b = 0; b <= bases.size(); ++b) {
        const bool noBase = b == bases.size();
        const Rows base = noBase ? Rows() : ToRows(bases[b]);
        const Rows* pBase = noBase ? nullptr : &base;
        for (std::size_t o = 0; o < sides.size(); ++o) {
            for (std::size_t t = 0; t < sides.size(); ++t) {
                const MergeResult merged = MergeDiaries(pBase, sideRows[o], sideRows[t], "ABCDEF7");
                const Lines result = ToLines(merged.rows);
                const auto trace = [&] {
                    return "base " + (noBase ? "none"s : testing::PrintToString(bases[b])) + ", ours " +
                           testing::PrintToString(sides[o]) + ", theirs " + testing::PrintToString(sides[t]);
                };
                for (const std::string& line : sides[o]) {
                    if (noBase || !contains(bases[b], line)) {
                        ASSERT_TRUE(contains(result, line)) << "lost ours " << line << " in " << trace();
                    }
                }
                // Their version is not brought back where its marked copy
                // was in the base and we removed it.
                for (const std::string& line : sides[t]) {
                    if (noBase || (!contains(bases[b], line) && !contains(bases[b], marked(line)))) {
                        ASSERT_TRUE(contains(result, line) || contains(result, marked(line)))
                            << "lost theirs " << line << " in " << trace();
                    }
                }
                const MergeResult again = MergeDiaries(pBase, merged.rows, sideRows[t], "ABCDEF7");
                ASSERT_EQ(ToLines(again.rows), result) << trace();
            }
        }
    }
}
