// Tags in titles and texts: which words are tags, the list with counts, and
// renaming one through the session, journaled as one edit.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "CoreSupport.h"
#include "diary/DiaryRows.h"
#include "diary/DiarySession.h"
#include "diary/EditJournal.h"
#include "diary/tags/TagList.h"
#include "diary/tags/TagRename.h"
#include "diary/tags/TagScan.h"

namespace {

std::vector<std::string> TagsIn(std::string_view text)
{
    std::vector<std::string> tags;
    ScanTags(text, [&](TagSpan span) { tags.emplace_back(text.substr(span.begin, span.end - span.begin)); });
    return tags;
}

}  // namespace

void PrintTo(const TagCount& count, std::ostream* out)
{
    *out << count.count << " " << count.tag;
}

namespace {

using Rows = std::vector<std::vector<std::string>>;  // date, title, text; top row first

DiaryRows RowsOf(const Rows& rows)
{
    std::vector<DiaryEntryText> entries;
    for (const auto& row : rows)
        entries.push_back({CString(row[0]), CString(row[1]), CString(row[2])});
    return DiaryRows(entries);
}

Rows RowsOf(const RowEditor& rows)
{
    Rows out;
    for (int i = 0; i < rows.RowCount(); ++i)
        out.push_back({std::string(rows.CellText(i, 0)), std::string(rows.CellText(i, 1)), std::string(rows.CellText(i, 2))});
    return out;
}

}  // namespace

TEST(TagScan, FindsTheTagsOfATextAsWritten)
{
    struct Case {
        std::string text;
        std::vector<std::string> tags;
    };
    const Case cases[] = {
        // Scripts: letters and digits of any, marks with them.
        {"#café #日本 #שלום #long_walk #2026trip", {"#café", "#日本", "#שלום", "#long_walk", "#2026trip"}},
        {"#Москва and #σοφία, #हिन्दी", {"#Москва", "#σοφία", "#हिन्दी"}},
        {"decomposed #cafe\xCC\x81 stays whole", {"#cafe\xCC\x81"}},
        // A number is no tag; a letter anywhere makes one.
        {"#2026 #12-34 #2026a #_ #-", {"#2026a"}},
        // Where "#" may start a tag: at the start or after no letter, digit, "_" or "&".
        {"C# a#b x_#y page.htm#top &#233; &#x41;", {}},
        {"(#walk) \"#run\" ,#swim. #hike!", {"#walk", "#run", "#swim", "#hike"}},
        {"https://example.org/#top is after a slash", {"#top"}},
        {"é#b ж#c 日#d", {}},
        // The tag ends before the first other character; trailing "-" and "_" are not part of it.
        {"#walk-and-talk- #walk_ #walk__x #a.b #a'b #-lead", {"#walk-and-talk", "#walk", "#walk__x", "#a", "#a", "#-lead"}},
        {"##walk #", {"#walk"}},
        {"#a#b", {"#a"}},
        // Line ends, in memory (CR LF) and as the file stores them (<br>).
        {"#end\r\n#next\r\nlast #one", {"#end", "#next", "#one"}},
        {"x<br>#walk<br>#run<br>", {"#walk", "#run"}},
        // Emoji and symbols end a tag; they are no letters.
        {"#walk😀 #😀 #a©", {"#walk", "#a"}},
        // Bytes that are not UTF-8 end a tag and are no letters before one.
        {"#caf\xE9 #na\xEFve \xE9#walk #\xC3", {"#caf", "#na", "#walk"}},
        {"#walk\xF0\x9F", {"#walk"}},
        {std::string("#a\0b #c", 7), {"#a", "#c"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TagsIn(c.text), c.tags);
    }
}

TEST(TagScan, NamesGivenByTheUserAreTagsOnlyWhole)
{
    struct Case {
        const char* name;
        const char* tag;
    };
    const Case cases[] = {
        {"walk", "#walk"},
        {"#walk", "#walk"},
        {"#Café", "#Café"},
        {"日本", "#日本"},
        {"long_walk", "#long_walk"},
        {"2026", ""},
        {"walk-", ""},
        {"walk ", ""},
        {"wa lk", ""},
        {"", ""},
        {"#", ""},
        {"##walk", ""},
        {"walk!", ""},
        {"caf\xE9", ""},
        {"#2026trip", "#2026trip"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TagFromName(c.name), c.tag) << c.name;
}

TEST(TagList, CountsEntriesPerTagInItsMostFrequentSpelling)
{
    const DiaryRows rows = RowsOf({
        {"2026-01-05", "#Walk in the park", "with #dog; #walk again"},
        {"2026-01-04", "Rain", "#walk #Café"},
        {"2026-01-03", "#WALK", "#cafe #CAFE"},
        {"2026-01-02", "Nothing", "C# and #2026 and #dog_"},
        {"2026-01-01", "#1", "#zebra #apple"},
    });
    // #walk: entries 0, 1, 2 (spellings #walk twice, #Walk and #WALK once);
    // #cafe: two entries, #cafe and #CAFE and #Café once each, the first in
    // byte order shown; the rest once each, ties by name.
    EXPECT_EQ(ListTags(rows), (std::vector<TagCount>{
                                  {"#walk", 3}, {"#CAFE", 2}, {"#dog", 2}, {"#apple", 1}, {"#zebra", 1}}));
    EXPECT_EQ(ListTags(rows, FoldMode::Exact),
              (std::vector<TagCount>{{"#dog", 2}, {"#walk", 2}, {"#CAFE", 1}, {"#Café", 1}, {"#WALK", 1}, {"#Walk", 1}, {"#apple", 1}, {"#cafe", 1}, {"#zebra", 1}}));
    // Counted in slices and merged, the same.
    TagTally first, second;
    for (int row = 0; row < rows.RowCount(); ++row)
        (row < 2 ? first : second).AddEntry(rows.CellText(row, 1), rows.CellText(row, 2));
    first.Merge(second);
    EXPECT_EQ(first.Result(), ListTags(rows));
    EXPECT_EQ(first.Entries(), 5);
}

TEST(TagRename, ReplacesTheTagAndKeepsEveryOtherByte)
{
    const Rows before = {
        {"2026-01-05", "#Walk in the park", "with #dog; #walk again, #walking not"},
        {"2026-01-04", "Rain", "#walk-\r\n#WALK<br>x#walk"},
        {"2026-01-03", "Walk", "walk #walkies \xE9 #walk\xE9"},
        {"2026-01-02", "#hike", "#hike up"},
    };
    struct Case {
        const char* oldName;
        const char* newName;
        TagRenamePlan::Status status;
        bool merges;
        Rows after;  // empty: nothing changes
    };
    const Case cases[] = {
        {"walk", "#Hike", TagRenamePlan::Status::Ok, true, {
                                                               {"2026-01-05", "#Hike in the park", "with #dog; #Hike again, #walking not"},
                                                               {"2026-01-04", "Rain", "#Hike-\r\n#Hike<br>x#walk"},
                                                               {"2026-01-03", "Walk", "walk #walkies \xE9 #Hike\xE9"},
                                                               before[3],
                                                           }},
        {"#WALK", "stroll_2", TagRenamePlan::Status::Ok, false, {
                                                                    {"2026-01-05", "#stroll_2 in the park", "with #dog; #stroll_2 again, #walking not"},
                                                                    {"2026-01-04", "Rain", "#stroll_2-\r\n#stroll_2<br>x#walk"},
                                                                    {"2026-01-03", "Walk", "walk #walkies \xE9 #stroll_2\xE9"},
                                                                    before[3],
                                                                }},
        // A new spelling of the same tag changes only what was spelt otherwise.
        {"hike", "HIKE", TagRenamePlan::Status::Ok, false, {before[0], before[1], before[2], {"2026-01-02", "#HIKE", "#HIKE up"}}},
        {"hike", "hike", TagRenamePlan::Status::Ok, false, {}},
        {"nowhere", "walk", TagRenamePlan::Status::Ok, true, {}},
        {"walk", "2026", TagRenamePlan::Status::InvalidNew, false, {}},
        {"walk", "two words", TagRenamePlan::Status::InvalidNew, false, {}},
        {"walk", "walk-", TagRenamePlan::Status::InvalidNew, false, {}},
        {"#", "walk", TagRenamePlan::Status::InvalidOld, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.oldName) + " -> " + c.newName);
        DiaryRows rows = RowsOf(before);
        const TagRenamePlan plan = PlanTagRename(rows, c.oldName, c.newName);
        EXPECT_EQ(plan.status, c.status);
        EXPECT_EQ(plan.merges, c.merges);
        EXPECT_EQ(plan.edit.kind, JournalEdit::Group);
        ReplayEdits({plan.edit}, rows);
        const Rows& expected = c.after.empty() ? before : c.after;
        EXPECT_EQ(RowsOf(rows), expected);
        int changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i)
            changed += before[i] != expected[i];
        EXPECT_EQ(plan.Entries(), changed);
    }
}

// A group is one record: it reads back whole, or not at all when torn, and
// a replay makes every part or none.
TEST(TagRename, AGroupIsOneRecordReplayedWhole)
{
    JournalEdit group;
    group.kind = JournalEdit::Group;
    group.parts = {{JournalEdit::Update, 1, 0, "d1", "t1", "#b"}, {JournalEdit::Update, 0, 0, "d0", "t0", "#b x"}};
    const std::string header = JournalHeader({3, std::string(32, 'h')});
    const std::string record = JournalRecord(group);
    const JournalContents read = ReadJournal(header + record);
    ASSERT_EQ(read.edits.size(), 1u);
    ASSERT_EQ(read.edits[0].kind, JournalEdit::Group);
    ASSERT_EQ(read.edits[0].parts.size(), 2u);
    EXPECT_EQ(read.edits[0].parts[1].strText, CString("#b x"));
    EXPECT_EQ(read.edits[0].parts[0].nRow, 1);
    for (std::size_t cut = 1; cut < record.size(); cut += 7) {
        const JournalContents torn = ReadJournal(header + record.substr(0, cut));
        EXPECT_TRUE(torn.edits.empty());
        EXPECT_TRUE(torn.tornTail);
    }
    // A part naming a row that is not there: nothing of the group is made.
    DiaryRows one = RowsOf({{"d", "t", "#a"}});
    EXPECT_EQ(ReplayEdits(read.edits, one), 0);
    EXPECT_EQ(RowsOf(one), (Rows{{"d", "t", "#a"}}));
    DiaryRows two = RowsOf({{"d", "t", "#a"}, {"e", "u", "#a"}});
    EXPECT_EQ(ReplayEdits(read.edits, two), 1);
    EXPECT_EQ(RowsOf(two), (Rows{{"d0", "t0", "#b x"}, {"d1", "t1", "#b"}}));
}

class TagRenameSessionTest : public CoreFolderTest {};

namespace {

// As the file holds them: line breaks of a text as <br>.
const Rows kDiary = {
    {"2026-03-03", "#Walk by the sea", "Cold.<br>We saw #birds and #walking sticks"},
    {"2026-03-02", "Dentist", "Nothing to tag \xE9"},
    {"2026-03-01", "Hills", "#hike and #walk<br>then #walk-"},
};
const Rows kRenamed = {
    {"2026-03-03", "#hike by the sea", "Cold.<br>We saw #birds and #walking sticks"},
    kDiary[1],
    {"2026-03-01", "Hills", "#hike and #hike<br>then #hike-"},
};

// The same rows as the list holds them: line breaks as CR LF.
Rows InMemory(Rows rows)
{
    for (auto& row : rows) {
        for (std::size_t at = row[2].find("<br>"); at != std::string::npos; at = row[2].find("<br>", at))
            row[2].replace(at, 4, "\r\n");
    }
    return rows;
}

}  // namespace

// The rename through the session: one record in the journal, the changed
// entries' bytes as expected and the others' byte for byte as they were.
TEST_F(TagRenameSessionTest, RenamesAsOneJournaledEditAndSavesOnlyThoseBytes)
{
    WriteBytes("vl.dat", DiaryBytes(kDiary));
    DiarySession session;
    std::string error;
    ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error)) << error;
    const DiarySession::TagRename rename = session.RenameTag("#walk", "hike");
    EXPECT_TRUE(rename.recorded);
    EXPECT_TRUE(rename.plan.merges);
    EXPECT_EQ(rename.plan.Entries(), 2);
    const JournalContents journal = ReadJournal(ReadBytes("vl.dat.journal"));
    ASSERT_EQ(journal.edits.size(), 1u);
    EXPECT_EQ(journal.edits[0].kind, JournalEdit::Group);
    ASSERT_TRUE(SaveSession(session, error)) << error;
    const std::string saved = ReadBytes("vl.dat");
    EXPECT_EQ(saved, DiaryBytes(kRenamed));
    // The untouched entry's lines are there as they were.
    EXPECT_NE(saved.find("TITLE=Dentist\r\nTEXT=Nothing to tag \xE9\r\n"), std::string::npos);
    EXPECT_EQ(ListTags(session.Rows()), (std::vector<TagCount>{{"#hike", 2}, {"#birds", 1}, {"#walking", 1}}));
}

// Killed right after the rename (kill -9), the next start replays it whole.
TEST_F(TagRenameSessionTest, SurvivesAKillAfterTheRename)
{
    WriteBytes("vl.dat", DiaryBytes(kDiary));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DiarySession session;
        std::string error;
        if (OpenSession(session, DiarySession::Mode::Change, error) && session.RenameTag("walk", "hike").recorded)
            kill(getpid(), SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_EQ(ReadBytes("vl.dat"), DiaryBytes(kDiary));

    DiarySession session;
    std::string error;
    std::vector<std::string> notes;
    ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error, &notes)) << error;
    EXPECT_EQ(notes, std::vector<std::string>{"1 recovered"});
    EXPECT_EQ(RowsOf(session.Rows()), InMemory(kRenamed));
    ASSERT_TRUE(SaveSession(session, error)) << error;
    EXPECT_EQ(ReadBytes("vl.dat"), DiaryBytes(kRenamed));
}

// Two tags merged into a third in turn; a window holding the folder
// refuses a command's rename, and nothing changes.
TEST_F(TagRenameSessionTest, MergesTagsAndIsRefusedWhileAWindowHoldsTheFolder)
{
    WriteBytes("vl.dat", DiaryBytes({{"2026-03-02", "A", "#run #jog"}, {"2026-03-01", "B", "#Jog and #sprint"}}));
    {
        DiarySession window;
        std::string error;
        ASSERT_TRUE(OpenSession(window, DiarySession::Mode::Window, error)) << error;
        DiarySession command;
        EXPECT_FALSE(OpenSession(command, DiarySession::Mode::Change, error));
        EXPECT_NE(error.find("open in Velmora"), std::string::npos) << error;
    }
    EXPECT_FALSE(Exists("vl.dat.journal"));
    DiarySession session;
    std::string error;
    ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error)) << error;
    const DiarySession::TagRename jog = session.RenameTag("jog", "run");
    EXPECT_TRUE(jog.plan.merges);
    EXPECT_EQ(jog.plan.Entries(), 2);
    const DiarySession::TagRename sprint = session.RenameTag("sprint", "run");
    EXPECT_TRUE(sprint.plan.merges);
    EXPECT_EQ(sprint.plan.Entries(), 1);
    EXPECT_EQ(ReadJournal(ReadBytes("vl.dat.journal")).edits.size(), 2u);
    EXPECT_EQ(ListTags(session.Rows()), (std::vector<TagCount>{{"#run", 2}}));
    ASSERT_TRUE(SaveSession(session, error)) << error;
    EXPECT_EQ(ReadBytes("vl.dat"), DiaryBytes({{"2026-03-02", "A", "#run #run"}, {"2026-03-01", "B", "#run and #run"}}));
}
