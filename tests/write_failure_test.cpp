// Every step of writing a file can fail (a full disk, a failing device, a
// refused rename): the write-failure seam provokes each one. The old file
// stays byte for byte, no temporary file is left, the user is told, and
// nothing of the run is lost. Also: a folder whose name is not UTF-8.
#include <unistd.h>

#include <filesystem>

#include <QDir>
#include <QFile>

#include "TestSupport.h"
#include "platform/io/WriteFaults.h"

namespace {

const std::string kOld = DiaryBytes({{"2004-07-09", "Dentist", "Check-up"}});

struct FaultCase {
    const char* name;
    WriteFault fault;
};

std::vector<FaultCase> FaultsOn(const std::string& file)
{
    return {
        {"the first write", {WriteStep::Write, 0, file}},
        {"a write part way", {WriteStep::Write, 20, file}},
        {"the flush at the close", {WriteStep::Flush, 0, file}},
        {"the fsync", {WriteStep::Sync, 0, file}},
        {"the rename", {WriteStep::Commit, 0, file}},
    };
}

// Names of temporary files in the folder (hidden, ending in ".tmp").
std::vector<std::string> TemporaryFiles()
{
    std::vector<std::string> names;
    for (const std::string& name : FolderEntries())
        if (name.front() == '.' && name.ends_with(".tmp"))
            names.push_back(name);
    return names;
}

}  // namespace

class WriteFailureTest : public DiaryTest {
protected:
    void TearDown() override
    {
        AfxSetWriteFault(std::nullopt);
        DiaryTest::TearDown();
    }
};

TEST_F(WriteFailureTest, EachFailingStepOfTheSaveKeepsTheOldDiaryAndRescuesTheRun)
{
    const QString rescue = qEnvironmentVariable("XDG_DATA_HOME") + "/velmora/rescue";
    for (const FaultCase& c : FaultsOn("vl.dat")) {
        SCOPED_TRACE(c.name);
        QDir(rescue).removeRecursively();
        WriteBytes("vl.dat", kOld);
        boxes.shown.clear();
        Open();
        SetFields("2005-05-05", "new", "entry");
        dlg->OnAdd();
        AfxSetWriteFault(c.fault);
        Close();
        AfxSetWriteFault(std::nullopt);

        EXPECT_EQ(ReadBytes("vl.dat"), kOld);
        EXPECT_TRUE(TemporaryFiles().empty());
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[0].text, "Save to File");
        EXPECT_EQ(boxes.shown[0].caption, "Error Writing File");
        EXPECT_NE(boxes.shown[1].text.find(rescue.toStdString() + "/vl-2026-06-15-103000.dat"), std::string::npos)
            << boxes.shown[1].text;
        EXPECT_EQ(ReadBytes(rescue.toStdString() + "/vl-2026-06-15-103000.dat"),
                  DiaryBytes({{"2005-05-05", "new", "entry"}, {"2004-07-09", "Dentist", "Check-up"}}));

        // The journal stayed: the next start recovers the edit.
        boxes.shown.clear();
        Open();
        EXPECT_EQ(Rows(), (std::vector<std::string>{"2005-05-05|new|entry", "2004-07-09|Dentist|Check-up"}));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_NE(boxes.shown[0].text.find("1 change was recovered"), std::string::npos);
        Close();
        EXPECT_EQ(ReadBytes("vl.dat"),
                  DiaryBytes({{"2005-05-05", "new", "entry"}, {"2004-07-09", "Dentist", "Check-up"}}));
        EXPECT_FALSE(Exists("vl.dat.journal"));
        dlg.reset();
        QDir("vl-backups").removeRecursively();
    }
}

// The folder's sync after the rename is what makes the new name survive a
// power cut: when it fails, the save has failed, and is told as one (the
// run's diary goes to a rescue file, the journal stays).
TEST_F(WriteFailureTest, AFailedFolderSyncIsAFailedSave)
{
    const QString rescue = qEnvironmentVariable("XDG_DATA_HOME") + "/velmora/rescue";
    QDir(rescue).removeRecursively();
    WriteBytes("vl.dat", kOld);
    Open();
    SetFields("2005-05-05", "new", "entry");
    dlg->OnAdd();
    AfxSetWriteFault(WriteFault{WriteStep::FolderSync, 0, "vl.dat"});
    Close();
    AfxSetWriteFault(std::nullopt);
    const std::string run = DiaryBytes({{"2005-05-05", "new", "entry"}, {"2004-07-09", "Dentist", "Check-up"}});
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].caption, "Error Writing File");
    EXPECT_NE(boxes.shown[1].text.find("could not be saved"), std::string::npos);
    EXPECT_EQ(ReadBytes(rescue.toStdString() + "/vl-2026-06-15-103000.dat"), run);
    EXPECT_TRUE(Exists("vl.dat.journal"));
    EXPECT_TRUE(TemporaryFiles().empty());

    // The report page: no question whether to view a page that may not last.
    WriteBytes("ReportOutside.htm", "#DATA#");
    WriteBytes("ReportInside.htm", "#TITLE#");
    QFile::remove("vl.dat.journal");
    boxes.shown.clear();
    Open();
    AfxSetWriteFault(WriteFault{WriteStep::FolderSync, 0, "report.htm"});
    dlg->OnOutput();
    AfxSetWriteFault(std::nullopt);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "Error Saving File.");
}

// A backup that cannot be kept (a full disk, a vl-backups that cannot be
// written) does not stop the save; the user is told once.
TEST_F(WriteFailureTest, ABackupThatCannotBeKeptIsTold)
{
    WriteBytes("vl.dat", kOld);
    WriteBytes("vl-backups", "a file where the folder should be");
    Open();
    SetFields("2005-05-05", "saved without a backup", "");
    dlg->OnAdd();
    Close();
    EXPECT_EQ(ReadBytes("vl.dat"),
              DiaryBytes({{"2005-05-05", "saved without a backup", ""}, {"2004-07-09", "Dentist", "Check-up"}}));
    EXPECT_EQ(ReadBytes("vl-backups"), "a file where the folder should be");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("could not keep the version of vl.dat that this save replaced"),
              std::string::npos)
        << boxes.shown[0].text;
    EXPECT_NE(boxes.shown[0].text.find("Your diary has been saved."), std::string::npos);
    EXPECT_FALSE(Exists("vl.dat.journal"));
}

TEST_F(WriteFailureTest, EachFailingStepOfTheReportKeepsTheOldPage)
{
    WriteBytes("ReportOutside.htm", "#DATA#");
    WriteBytes("ReportInside.htm", "#TITLE#");
    Open();
    dlg->m_list.InsertItem(0, "2004-01-01");
    dlg->m_list.SetItemText(0, 1, std::string(100, 't'));
    for (const FaultCase& c : FaultsOn("report.htm")) {
        SCOPED_TRACE(c.name);
        WriteBytes("report.htm", "the old page");
        boxes.shown.clear();
        AfxSetWriteFault(c.fault);
        dlg->OnOutput();
        AfxSetWriteFault(std::nullopt);
        EXPECT_EQ(ReadBytes("report.htm"), "the old page");
        EXPECT_TRUE(TemporaryFiles().empty());
        ASSERT_EQ(boxes.shown.size(), 1u);  // no question after a failed write
        EXPECT_EQ(boxes.shown[0].text, "Save to File");
        EXPECT_EQ(boxes.shown[0].caption, "Error Saving File.");
    }
}

TEST_F(WriteFailureTest, AJournalThatCannotBeWrittenIsToldOnceAndTheEndStillSaves)
{
    Open();
    AfxSetWriteFault(WriteFault{WriteStep::Sync, 0, ".journal"});
    SetFields("2005-05-05", "one", "");
    dlg->OnAdd();
    SetFields("2005-05-06", "two", "");
    dlg->OnAdd();
    AfxSetWriteFault(std::nullopt);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("cannot record your changes"), std::string::npos);
    Close();
    EXPECT_EQ(ReadBytes("vl.dat"), DiaryBytes({{"2005-05-06", "two", ""}, {"2005-05-05", "one", ""}}));
}

TEST_F(WriteFailureTest, AFolderWhoseNameIsNotUtf8SavesLikeAnyOther)
{
    const std::string odd = "odd\377name \xC3\x28";
    ASSERT_EQ(::mkdir(odd.c_str(), 0755), 0);
    ASSERT_EQ(::chdir(odd.c_str()), 0);
    WriteBytes("vl.dat", kOld);
    Open();
    SetFields("2005-05-05", "in an odd folder", "");
    dlg->OnAdd();
    Close();
    EXPECT_TRUE(boxes.shown.empty());
    const std::string saved = DiaryBytes({{"2005-05-05", "in an odd folder", ""}, {"2004-07-09", "Dentist", "Check-up"}});
    EXPECT_EQ(ReadBytes("vl.dat"), saved);
    // The version it replaced is kept, as anywhere.
    const std::vector<std::string> backups = KeptVersions();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(ReadBytes("vl-backups/" + backups[0]), kOld);
    Open();
    EXPECT_EQ(Rows().size(), 2u);
    dlg.reset();
    ASSERT_EQ(::chdir(".."), 0);
    std::filesystem::remove_all(std::filesystem::path(odd));  // by its bytes, which QDir cannot name
}
