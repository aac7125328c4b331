// Other versions of the diary in its folder: merged against this computer's
// base, saved at once, set aside; a merge cut short by a crash runs again
// to the same result.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <random>

#include "CoreSupport.h"
#include "diary/DiarySession.h"
#include "diary/DiaryUnlock.h"
#include "diary/crypto/MasterKey.h"

namespace {

const char kCopy[] = "vl.sync-conflict-20261201-101010-ABCDEFG.dat";

std::vector<std::string> Titles(const DiaryRows& rows)
{
    std::vector<std::string> titles;
    for (int i = 0; i < rows.RowCount(); ++i)
        titles.push_back(rows.Row(i).strTitle.str());
    return titles;
}

// Adds an entry on top and saves, as a command of this computer does.
void AddAndSave(const std::string& date, const std::string& title, std::vector<std::string>* notes = nullptr)
{
    DiarySession session;
    std::string error;
    ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error, notes)) << error;
    session.Rows().InsertTop(date, title, "");
    std::vector<std::string> saved;
    ASSERT_TRUE(SaveSession(session, error)) << error;
}

std::vector<std::string> Open(std::vector<std::string>* notes = nullptr)
{
    DiarySession session;
    std::string error;
    EXPECT_TRUE(OpenSession(session, DiarySession::Mode::Change, error, notes)) << error;
    std::vector<std::string> saved;
    EXPECT_TRUE(SaveSession(session, error)) << error;
    return Titles(session.Rows());
}

}  // namespace

class VersionMergeTest : public CoreFolderTest {};

// This computer and another both started from the same diary; the other's
// version came back as a sync tool's conflict copy. Each side's additions
// and removals survive the merge; the copy goes into vl-backups/.
TEST_F(VersionMergeTest, ACopyFromAnotherComputerIsMergedAgainstTheBaseAndSetAside)
{
    WriteBytes("vl.dat", DiaryBytes({{"2004-07-12", "Trip", ""}, {"2004-07-09", "Dentist", ""}}));
    AddAndSave("2004-07-13", "Walk");  // the first save here: what was read is the base now
    AddAndSave("2004-07-14", "Mine");
    // The other computer removed Dentist and added Theirs to the common version.
    WriteBytes(kCopy, DiaryBytes({{"2004-07-15", "Theirs", ""}, {"2004-07-13", "Walk", ""}, {"2004-07-12", "Trip", ""}}));

    std::vector<std::string> notes;
    EXPECT_EQ(Open(&notes), (std::vector<std::string>{"Theirs", "Mine", "Walk", "Trip"}));
    ASSERT_FALSE(notes.empty());
    EXPECT_NE(notes.back().find(kCopy), std::string::npos) << notes.back();
    EXPECT_FALSE(Exists(kCopy));
    EXPECT_TRUE(Exists(std::string("vl-backups/") + kCopy));
    // Nothing waits any more: a second start changes nothing.
    const std::string merged = ReadBytes("vl.dat");
    EXPECT_EQ(Open(), (std::vector<std::string>{"Theirs", "Mine", "Walk", "Trip"}));
    EXPECT_EQ(ReadBytes("vl.dat"), merged);
}

TEST_F(VersionMergeTest, AnEntryChangedOnBothSidesIsKeptTwiceTheOtherMarked)
{
    WriteBytes("vl.dat", DiaryBytes({{"2004-07-12", "Trip", "Train"}}));
    AddAndSave("2004-07-13", "Walk");
    {
        DiarySession session;
        std::string error;
        ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error)) << error;
        session.Rows().SetRow(1, "2004-07-12", "Trip", "Train at nine");
        std::vector<std::string> notes;
        ASSERT_TRUE(SaveSession(session, error)) << error;
    }
    WriteBytes(kCopy, DiaryBytes({{"2004-07-13", "Walk", ""}, {"2004-07-12", "Trip", "Train at ten"}}));
    std::vector<std::string> notes;
    const std::vector<std::string> titles = Open(&notes);
    EXPECT_EQ(titles, (std::vector<std::string>{"Walk", "Trip", "Trip [other version: ABCDEFG]"}));
    EXPECT_NE(notes.back().find("changed on both sides"), std::string::npos) << notes.back();
}

// A kill at any moment of a merge loses nothing and puts nothing in twice:
// the states a crash can leave, each started again.
TEST_F(VersionMergeTest, AMergeCutShortRunsAgainToTheSameResult)
{
    WriteBytes("vl.dat", DiaryBytes({{"2004-07-12", "Trip", ""}}));
    AddAndSave("2004-07-13", "Walk");
    const std::string copy = DiaryBytes({{"2004-07-15", "Theirs", ""}, {"2004-07-12", "Trip", ""}});
    WriteBytes(kCopy, copy);
    const std::string before = ReadBytes("vl.dat");
    const std::vector<std::string> state = FolderEntries("vl-backups");
    const std::vector<std::string> expected = {"Theirs", "Walk", "Trip"};

    // Killed before the merged diary was saved: all as it was.
    EXPECT_EQ(Open(), expected);
    const std::string merged = ReadBytes("vl.dat");
    // Killed after the save, before the copy was set aside.
    WriteBytes(kCopy, copy);
    EXPECT_EQ(Open(), expected);
    EXPECT_EQ(ReadBytes("vl.dat"), merged);
    // And once more with the old diary back, as if the save never happened.
    WriteBytes("vl.dat", before);
    WriteBytes(kCopy, copy);
    EXPECT_EQ(Open(), expected);
    EXPECT_FALSE(state.empty());
}

TEST_F(VersionMergeTest, AnEncryptedDiarysCopiesOpenWithTheSameKey)
{
    UseLeastKdfCostForTests(true);
    WriteBytes("vl.dat", DiaryBytes({{"2004-07-12", "Trip", ""}}));
    std::string error;
    std::vector<std::string> notes;
    {
        DiarySession session;
        ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error)) << error;
        std::string pass = "pass";
        ASSERT_TRUE(RekeySession(session, NewSealedCodec(std::move(*Passphrase::Take(pass))), error, notes)) << error;
        ASSERT_TRUE(SaveSession(session, error)) << error;
    }
    const auto withPassphrase = [](int) -> std::optional<Passphrase> {
        std::string pass = "pass";
        return Passphrase::Take(pass);
    };
    {
        // The other computer's version: the same diary with one more entry.
        DiarySession session;
        session.SetUnlocker(DiarySession::UnlockWithPassphrases(withPassphrase));
        ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error)) << error;
        session.Rows().InsertTop("2004-07-15", "Theirs", "");
        ASSERT_TRUE(SaveSession(session, error)) << error;
    }
    std::rename("vl.dat", kCopy);
    ASSERT_EQ(std::rename(("vl-backups/" + KeptVersions().back()).c_str(), "vl.dat"), 0);
    DiarySession session;
    session.SetUnlocker(DiarySession::UnlockWithPassphrases(withPassphrase));
    ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error)) << error;
    EXPECT_EQ(Titles(session.Rows()), (std::vector<std::string>{"Theirs", "Trip"}));
    EXPECT_FALSE(Exists(kCopy));
    UseLeastKdfCostForTests(false);
}

// A copy that is no whole diary, or whose merge would empty the diary,
// takes nothing out of it: the first goes aside into vl-backups/, the
// second waits for an answer. Merged with that answer, what it removed
// stays in vl-backups/ where pruning never reaches.
TEST_F(VersionMergeTest, ADamagedOrPartialCopyRemovesNoEntry)
{
    std::vector<std::vector<std::string>> rows;
    for (int day = 21; day >= 1; --day) {
        const std::string date = "2004-07-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
        rows.push_back({date, "Day " + std::to_string(day), "Text of day " + std::to_string(day)});
    }
    const std::string common = DiaryBytes(rows);
    WriteBytes("vl.dat", common);
    AddAndSave("2004-07-22", "Mine");  // 22 entries; what was read is the base
    const std::string ours = ReadBytes("vl.dat");

    // The file's first groups are the oldest entries: a copy cut there lacks the newest.
    const std::size_t tenth = common.find("\r\nDATE=", common.find("TITLE=Day 10"));
    std::string utf16 = "\xff\xfe";
    for (const char c : common)
        utf16 += std::string{c, '\0'};
    std::mt19937 random(1);
    std::string noise(4096, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    struct Case {
        const char* name;
        std::string bytes;
        bool setAside;  // else held back (a diary, but one that would empty ours): the copy waits where it was
    };
    const Case cases[] = {
        {"an empty file", "", false},
        {"a text that is no diary", "Dear diary,\nnothing here.\n", true},
        {"random bytes", noise, true},
        {"UTF-16 text", utf16, true},
        {"cut inside an entry", common.substr(0, common.size() / 2), true},
        {"only the CREATOR line", DiaryBytes({}), false},
        {"cut after its tenth entry", common.substr(0, tenth), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(kCopy, c.bytes);
        std::vector<std::string> notes;
        EXPECT_EQ(Open(&notes).size(), 22u);
        EXPECT_EQ(ReadBytes("vl.dat"), ours);
        ASSERT_FALSE(notes.empty());
        const std::string aside = "vl-backups/vl.sync-conflict-20261201-101010-ABCDEFG-not-merged.dat";
        if (c.setAside) {
            EXPECT_NE(notes.back().find("is not a whole diary"), std::string::npos) << notes.back();
            EXPECT_FALSE(Exists(kCopy));
            EXPECT_EQ(ReadBytes(aside), c.bytes);
            std::remove(aside.c_str());
        } else {
            EXPECT_NE(notes.back().find("would remove"), std::string::npos) << notes.back();
            EXPECT_EQ(ReadBytes(kCopy), c.bytes);
        }
    }

    // Answered: the merge removes the 11 entries the copy lacks and keeps
    // the diary as it was, beyond the reach of pruning.
    {
        DiarySession session;
        session.SetRemovalApproval([](const std::vector<VersionMergeOutcome::HeldBack>&) { return true; });
        const DiarySession::Opening opening = session.Open(DiarySession::Mode::Change);
        ASSERT_TRUE(opening.ok) << opening.error;
        ASSERT_TRUE(opening.merged);
        EXPECT_EQ(opening.merged->removed, 11);
        EXPECT_NE(opening.merged->Message().find("The merge removed 11 entries"), std::string::npos);
        EXPECT_EQ(session.Rows().RowCount(), 11);
        ASSERT_FALSE(opening.merged->keptBefore.empty());
        EXPECT_TRUE(session.End(DiarySession::Rescue::None).saved);
        const std::string kept = opening.merged->keptBefore;
        EXPECT_EQ(ReadBytes(kept), ours);
        for (int i = 0; i < 12; ++i)
            AddAndSave("2004-08-01", "Later " + std::to_string(i));
        EXPECT_EQ(ReadBytes(kept), ours);
    }
}

// What a sync tool (or a typo) leaves under a copy's name may be no file at
// all, or larger than memory: opening the diary neither waits on it nor
// reads it, the copy is left as it is and the user is told, in one line.
TEST_F(VersionMergeTest, ACopyThatIsNoFileOrTooLargeIsLeftAsItIs)
{
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a FIFO", [] { ASSERT_EQ(::mkfifo(kCopy, 0600), 0); }},
        {"a link to a FIFO",
         [] {
             ASSERT_EQ(::mkfifo("fifo", 0600), 0);
             ASSERT_EQ(::symlink("fifo", kCopy), 0);
         }},
        {"a link to /dev/zero", [] { ASSERT_EQ(::symlink("/dev/zero", kCopy), 0); }},
        {"a sparse terabyte",
         [] {
             WriteBytes(kCopy, "");
             ASSERT_EQ(::truncate(kCopy, std::int64_t{1} << 40), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(kCopy);
        ::unlink("fifo");
        WriteBytes("vl.dat", DiaryBytes({{"2004-07-12", "Trip", ""}}));
        c.make();
        std::vector<std::string> notes;
        EXPECT_EQ(Open(&notes), std::vector<std::string>{"Trip"});
        EXPECT_EQ(notes, std::vector<std::string>{std::string(kCopy) + " could not be merged and was left as it is."});
        struct stat left {};
        EXPECT_EQ(::lstat(kCopy, &left), 0);
        EXPECT_TRUE(KeptVersions().empty()) << ::testing::PrintToString(KeptVersions());
    }
}
