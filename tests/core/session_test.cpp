// A run on the folder's diary without a window: the command line's way in.
#include "CoreSupport.h"
#include "diary/DiarySession.h"
#include "platform/io/Sha256.h"

namespace {

const std::string kTwo = DiaryBytes({{"2004-07-12", "Trip", "Train"}, {"2004-07-09", "Dentist", "Check-up"}});

void LeaveJournal(const std::string& diary, const JournalEdit& edit)
{
    std::string digest;
    ASSERT_TRUE(Sha256::OfFile("vl.dat", digest));
    WriteBytes("vl.dat.journal",
               JournalHeader({static_cast<std::int64_t>(diary.size()), digest}) + JournalRecord(edit));
}

}  // namespace

class SessionTest : public CoreFolderTest {};

TEST_F(SessionTest, ALookChangesNoFileButSeesALeftJournal)
{
    WriteBytes("vl.dat", kTwo);
    LeaveJournal(kTwo, {JournalEdit::Add, 0, 0, "2004-07-14", "Recovered", ""});
    DiarySession session;
    std::string error;
    std::vector<std::string> notes;
    ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Look, error, &notes)) << error;
    EXPECT_EQ(session.Rows().RowCount(), 3);
    EXPECT_EQ(session.Rows().Row(0).strTitle, CString("Recovered"));
    EXPECT_EQ(notes, std::vector<std::string>{"1 recovered"});
    EXPECT_EQ(ReadBytes("vl.dat"), kTwo);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"vl.dat", "vl.dat.journal"}));
}

TEST_F(SessionTest, AChangeTakesTheLockAndSavesWithABackup)
{
    WriteBytes("vl.dat", kTwo);
    {
        DiarySession first;
        std::string error;
        ASSERT_TRUE(OpenSession(first, DiarySession::Mode::Change, error)) << error;
        DiarySession second;
        EXPECT_FALSE(OpenSession(second, DiarySession::Mode::Change, error));
        EXPECT_NE(error.find("open in Velmora"), std::string::npos) << error;

        first.Rows().InsertTop("2004-07-15", "Walk", "Rain\r\nand wind");
        std::vector<std::string> notes;
        ASSERT_TRUE(SaveSession(first, error)) << error;
    }
    EXPECT_EQ(ReadBytes("vl.dat"), DiaryBytes({{"2004-07-15", "Walk", "Rain<br>and wind"},
                                               {"2004-07-12", "Trip", "Train"},
                                               {"2004-07-09", "Dentist", "Check-up"}}));
    const std::vector<std::string> backups = KeptVersions();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(ReadBytes("vl-backups/" + backups[0]), kTwo);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"vl-backups", "vl.dat"}));
}

// A journal taken over by a change that then does not save stays: its
// edits are not in vl.dat yet.
TEST_F(SessionTest, AJournalTakenOverStaysUntilASaveHoldsItsEdits)
{
    WriteBytes("vl.dat", kTwo);
    LeaveJournal(kTwo, {JournalEdit::Add, 0, 0, "2004-07-14", "Recovered", ""});
    {
        DiarySession session;
        std::string error;
        ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error)) << error;
    }
    EXPECT_EQ(ReadBytes("vl.dat"), kTwo);
    ASSERT_TRUE(Exists("vl.dat.journal"));
    DiarySession session;
    std::string error;
    ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error)) << error;
    EXPECT_EQ(session.Rows().RowCount(), 3);
    std::vector<std::string> notes;
    ASSERT_TRUE(SaveSession(session, error)) << error;
    EXPECT_FALSE(Exists("vl.dat.journal"));
    EXPECT_EQ(ReadBytes("vl.dat"), DiaryBytes({{"2004-07-14", "Recovered", ""},
                                               {"2004-07-12", "Trip", "Train"},
                                               {"2004-07-09", "Dentist", "Check-up"}}));
}

// Binary bytes that hold no entry (an encrypted file whose first byte was
// flipped, a program, a zip) are refused, by a look and a change alike, and
// stay as they are; a diary with nothing in it still opens.
TEST_F(SessionTest, AFileThatIsNoDiaryIsRefusedNotTakenForAnEmptyOne)
{
    const std::string cases[] = {std::string("WLDIARY\0\1\0\x40\0", 12) + std::string(200, '\x9c'),
                                 std::string("\x7f"
                                             "ELF\2\1\1\0",
                                             8) +
                                     std::string(64, '\0'),
                                 "PK\3\4 not a diary"};
    for (const std::string& bytes : cases) {
        WriteBytes("vl.dat", bytes);
        for (const DiarySession::Mode mode : {DiarySession::Mode::Look, DiarySession::Mode::Change}) {
            DiarySession session;
            std::string error;
            EXPECT_FALSE(OpenSession(session, mode, error));
            EXPECT_NE(error.find("holds no diary that Velmora can read"), std::string::npos) << error;
        }
        EXPECT_EQ(ReadBytes("vl.dat"), bytes);
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"vl.dat"});
    }
    for (const std::string& empty : {std::string(), DiaryBytes({})}) {
        WriteBytes("vl.dat", empty);
        DiarySession session;
        std::string error;
        EXPECT_TRUE(OpenSession(session, DiarySession::Mode::Look, error)) << error;
    }
}
