// Every edit durable, every version recoverable: the journal and recovery
// after a kill, a second Velmora or another program changing vl.dat, files
// not fully understood, and the backups of replaced versions.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <QDir>
#include <QProcess>

#include "platform/io/AppendFile.h"
#include "diary/EditJournal.h"
#include "TestSupport.h"

namespace {

const std::string kTwo = DiaryBytes({{"2004-07-12", "Trip", "Train"}, {"2004-07-09", "Dentist", "Check-up"}});

std::vector<std::string> Backups(const char* kind = "")
{
    std::vector<std::string> names;
    for (const std::string& name : KeptVersions()) {
        const bool isKind = *kind ? name.find(kind) != std::string::npos
                                  : name.find("conflict") == std::string::npos &&
                                        name.find("preserved") == std::string::npos && name.ends_with(".dat");
        if (isKind)
            names.push_back(name);
    }
    return names;
}

}  // namespace

class RecoveryTest : public DiaryTest {
protected:
    // Runs the real dialog in a process of its own through `steps`.
    std::string Probe(const QStringList& steps)
    {
        const ProbeResult r = RunProbe(m_dir->path(), steps);
        return r.output;
    }
    std::string BoxesText() const
    {
        std::string all;
        for (const RecordedBox& box : boxes.shown)
            all += box.text + "\n";
        return all;
    }
};

// A kill -9 at any moment after an edit's handler has returned loses
// nothing of that edit: the next start replays the journal.
TEST_F(RecoveryTest, AKilledRunIsRecoveredAtTheNextStart)
{
    struct Case {
        const char* name;
        QStringList steps;
        std::vector<std::string> rows;
        int recovered;
    };
    const Case cases[] = {
        {"after an Add", {"add", "2005-01-01", "New", "a\r\nb", "kill"}, {"2005-01-01|New|a\r\nb", "2004-07-12|Trip|Train", "2004-07-09|Dentist|Check-up"}, 1},
        {"after an Update", {"pick", "1", "update", "2004-07-09", "Dentist", "moved to Friday", "kill"}, {"2004-07-12|Trip|Train", "2004-07-09|Dentist|moved to Friday"}, 1},
        {"after a Remove", {"pick", "0", "remove", "kill"}, {"2004-07-09|Dentist|Check-up"}, 1},
        {"after a sort and a reversal", {"sort", "0", "sort", "1", "add", "2001-01-01", "Z", "", "kill"}, {"2001-01-01|Z|", "2004-07-12|Trip|Train", "2004-07-09|Dentist|Check-up"}, 3},
        {"in the middle of a journal write",
         {"add", "2005-01-01", "Kept", "", "fail-journal", "10", "add", "2005-01-02", "Torn", "", "kill"},
         {"2005-01-01|Kept|", "2004-07-12|Trip|Train", "2004-07-09|Dentist|Check-up"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes("vl.dat", kTwo);
        const std::string output = Probe(c.steps);
        ASSERT_NE(output.find("KILLED"), std::string::npos) << output;
        EXPECT_EQ(ReadBytes("vl.dat"), kTwo);  // nothing saved yet
        ASSERT_TRUE(Exists("vl.dat.journal"));

        boxes.shown.clear();
        Open();
        EXPECT_EQ(Rows(), c.rows);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_NE(boxes.shown[0].text.find("did not end properly"), std::string::npos);
        EXPECT_NE(boxes.shown[0].text.find(std::to_string(c.recovered) + (c.recovered == 1 ? " change was" : " changes")),
                  std::string::npos)
            << boxes.shown[0].text;
        EXPECT_EQ(Field(IDC_ENTRIES).str(), std::to_string(c.rows.size()));
        // A second crash now still loses nothing: the journal goes on.
        dlg->m_list.SetSelectionMark(-1);
        SetFields("2006-06-06", "after recovery", "");
        dlg->OnAdd();
        Close();
        std::vector<std::vector<std::string>> saved = {{"2006-06-06", "after recovery", ""}};
        for (const std::string& row : c.rows) {
            const auto a = row.find('|'), b = row.find('|', a + 1);
            std::string text = row.substr(b + 1);
            for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n"))
                text.replace(at, 2, "<br>");
            saved.push_back({row.substr(0, a), row.substr(a + 1, b - a - 1), text});
        }
        EXPECT_EQ(ReadBytes("vl.dat"), DiaryBytes(saved));
        EXPECT_FALSE(Exists("vl.dat.journal"));
        dlg.reset();
        QDir("vl-backups").removeRecursively();
    }
}

// A journal write that fails part-way (a full disk, an I/O error) is cut
// off again, and the edit it was for is recorded before the next one, so
// every edit after the failure is recovered after a kill. Where the torn
// record cannot be cut off, the journal goes on in a new file.
TEST_F(RecoveryTest, EditsAfterAFailedJournalWriteAreRecovered)
{
    struct Case {
        const char* name;
        QStringList failure;
        const char* journal;  // the journal the kill leaves
        int boxes;            // "cannot record" boxes during the run
    };
    const Case cases[] = {
        {"a torn record cut off", {"fail-journal", "10"}, "vl.dat.journal", 1},
        {"a torn record that cannot be cut off", {"fail-journal", "10", "fail-truncate"}, "vl.dat.journal-2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes("vl.dat", kTwo);
        const std::string output =
            Probe(QStringList{"add", "2005-01-01", "Before", ""} + c.failure +
                  QStringList{"add", "2005-01-02", "Failed", "", "journal-ok", "add", "2005-01-03", "After", "a\r\nb",
                              "pick", "1", "update", "2005-01-02", "Failed, then updated", "", "kill"});
        ASSERT_NE(output.find("KILLED"), std::string::npos) << output;
        std::size_t told = 0;
        for (std::size_t at = output.find("cannot record"); at != std::string::npos; at = output.find("cannot record", at + 1))
            ++told;
        EXPECT_EQ(told, static_cast<std::size_t>(c.boxes)) << output;
        // On disk: whole records only, one for each edit, in the order made.
        EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"vl.dat", c.journal, "vl.dat.lock"}));
        const JournalContents journal = ReadJournal(ReadBytes(c.journal));
        EXPECT_FALSE(journal.tornTail);
        ASSERT_EQ(journal.edits.size(), 4u);
        EXPECT_EQ(journal.edits[1].strTitle.str(), "Failed");

        boxes.shown.clear();
        Open();
        const std::vector<std::string> rows = {"2005-01-03|After|a\r\nb", "2005-01-02|Failed, then updated|",
                                               "2005-01-01|Before|", "2004-07-12|Trip|Train",
                                               "2004-07-09|Dentist|Check-up"};
        EXPECT_EQ(Rows(), rows);
        EXPECT_NE(BoxesText().find("4 changes were recovered"), std::string::npos) << BoxesText();
        Close();
        EXPECT_EQ(ReadBytes("vl.dat"), DiaryBytes({{"2005-01-03", "After", "a<br>b"},
                                                   {"2005-01-02", "Failed, then updated", ""},
                                                   {"2005-01-01", "Before", ""},
                                                   {"2004-07-12", "Trip", "Train"},
                                                   {"2004-07-09", "Dentist", "Check-up"}}));
        EXPECT_FALSE(Exists(c.journal));
        dlg.reset();
        QDir("vl-backups").removeRecursively();
    }
}

TEST_F(RecoveryTest, ATornTailIsIgnoredAndAJournalOfAnotherDiaryIsKeptAside)
{
    WriteBytes("vl.dat", kTwo);
    Probe({"add", "2005-01-01", "One", "", "add", "2005-01-02", "Two", "", "kill"});
    // A write cut short by the crash: half a record at the end.
    const std::string whole = ReadBytes("vl.dat.journal");
    WriteBytes("vl.dat.journal", whole + JournalRecord({JournalEdit::Add, 0, 0, "2005-01-03", "Three", ""}).substr(0, 9));
    Open();
    EXPECT_EQ(Rows().front(), "2005-01-02|Two|");
    EXPECT_EQ(Rows().size(), 4u);
    EXPECT_NE(BoxesText().find("2 changes were recovered"), std::string::npos);
    dlg.reset();  // dropped, not ended: like before, the journal is not this run's to keep

    // The journal's base is a vl.dat that is no longer there: not applied,
    // kept aside, and the box says where.
    Probe({"add", "2005-01-01", "One", "", "kill"});
    WriteBytes("vl.dat", DiaryBytes({{"2010-10-10", "changed meanwhile", ""}}));
    boxes.shown.clear();
    Open();
    EXPECT_EQ(Rows(), std::vector<std::string>{"2010-10-10|changed meanwhile|"});
    ASSERT_EQ(boxes.shown.size(), 1u);
    const std::vector<std::string> aside = KeptVersions();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("vl-backups/" + aside[0]), std::string::npos) << boxes.shown[0].text;
    EXPECT_EQ(ReadJournal(ReadBytes("vl-backups/" + aside[0])).edits.size(), 1u);
    EXPECT_FALSE(Exists("vl.dat.journal"));
}

TEST_F(RecoveryTest, TwoVelmorasInOneFolderLoseNothing)
{
    WriteBytes("vl.dat", kTwo);
    CDiaryDlg first;
    first.Create();
    EXPECT_TRUE(boxes.shown.empty());
    Open();  // the second
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("already open in another Velmora"), std::string::npos);
    boxes.shown.clear();

    first.m_strDate = "2005-01-01";
    first.m_strTitle = "from the first";
    first.UpdateData(FALSE);
    first.OnAdd();
    SetFields("2005-02-02", "from the second", "");
    dlg->OnAdd();
    first.DestroyWindow();  // saves its version
    const std::string firstVersion = ReadBytes("vl.dat");
    Close();  // saves its own and keeps the first's aside
    EXPECT_EQ(ReadBytes("vl.dat"),
              DiaryBytes({{"2005-02-02", "from the second", ""}, {"2004-07-12", "Trip", "Train"}, {"2004-07-09", "Dentist", "Check-up"}}));
    const std::vector<std::string> conflicts = Backups("conflict");
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_EQ(ReadBytes("vl-backups/" + conflicts[0]), firstVersion);
    EXPECT_NE(firstVersion.find("from the first"), std::string::npos);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("vl-backups/" + conflicts[0]), std::string::npos);
    EXPECT_FALSE(Exists("vl.dat.lock"));
}

// Another program's vl.dat stands when this run changed nothing; when it
// did, the two are merged against what this run read (the other removed
// two entries and added one, this run added one), and the other version is
// still kept.
TEST_F(RecoveryTest, AnOutsideChangeStandsUnlessThisRunChangedSomethingThenBothAreMerged)
{
    const std::string outside = DiaryBytes({{"2011-11-11", "written by a sync tool", ""}});
    WriteBytes("vl.dat", kTwo);
    Open();
    WriteBytes("vl.dat", outside);
    Close();  // no edits: the other version stands
    EXPECT_EQ(ReadBytes("vl.dat"), outside);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(KeptVersions().empty());

    WriteBytes("vl.dat", kTwo);
    Open();
    SetFields("2005-05-05", "mine", "");
    dlg->OnAdd();
    WriteBytes("vl.dat.new", outside);
    ASSERT_EQ(std::rename("vl.dat.new", "vl.dat"), 0);  // replaced as editors do
    boxes.Answer(IDYES);                                // it removes 2 of the 3 entries: asked first
    Close();
    EXPECT_EQ(ReadBytes("vl.dat"), DiaryBytes({{"2011-11-11", "written by a sync tool", ""}, {"2005-05-05", "mine", ""}}));
    const std::vector<std::string> conflicts = Backups("conflict");
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_NE(conflicts[0].find("-conflict-merged.dat"), std::string::npos) << conflicts[0];
    EXPECT_EQ(ReadBytes("vl-backups/" + conflicts[0]), outside);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_NE(boxes.shown[0].text.find("would remove 2 of the 3 entries"), std::string::npos);
    EXPECT_NE(boxes.shown[1].text.find("changed by another program"), std::string::npos);
    EXPECT_NE(boxes.shown[1].text.find("vl-backups/" + conflicts[0]), std::string::npos);
}

TEST_F(RecoveryTest, AFileNotFullyUnderstoodIsKeptBeforeItIsReplaced)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool understood;
    };
    const Case cases[] = {
        {"binary bytes", std::string("DATE=2004-01-01\r\nTITLE=A\r\nTEXT=a\r\n\0\x01\x02\r\n", 38), false},
        {"a byte-order mark", "\xEF\xBB\xBF" + kTwo, false},
        {"CR-only line ends", "CREATOR=VL 1.0\rDATE=2004-01-01\rTITLE=A\rTEXT=a\r", false},
        {"lower-case keys", "CREATOR=VL 1.0\r\ndate=2004-01-01\r\nDATE=2004-01-02\r\nTITLE=B\r\nTEXT=b\r\n", false},
        {"a group with a second TITLE line",
         "CREATOR=VL 1.0\r\nDATE=2004-01-01\r\nTITLE=first\r\nTITLE=second\r\nTEXT=t\r\n", false},
        {"line feeds without CR", "CREATOR=VL 1.0\nDATE=2004-01-01\nTITLE=A\nTEXT=a\n", false},
        {"exactly as written", kTwo, true},
        {"trailing blanks, which the format trims", "CREATOR=VL 1.0\r\nDATE=2004-01-01 \r\nTITLE=A\t\r\nTEXT=a  \r\n", true},
        {"vertical tabs, form feeds and lone CRs at line ends, blanks too",
         "CREATOR=VL 1.0\r\v\r\nDATE=2004-01-01\f\r\nTITLE=A\v\r\r\nTEXT=a\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir("vl-backups").removeRecursively();
        WriteBytes("vl.dat", c.bytes);
        boxes.shown.clear();
        Open();
        SetFields("2009-09-09", "an edit", "");
        dlg->OnAdd();
        Close();
        const std::vector<std::string> preserved = Backups("preserved");
        if (!c.understood) {
            ASSERT_EQ(preserved.size(), 1u);
            EXPECT_EQ(ReadBytes("vl-backups/" + preserved[0]), c.bytes);
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_NE(boxes.shown[0].text.find("vl-backups/" + preserved[0]), std::string::npos);
        } else {
            EXPECT_TRUE(preserved.empty());
            EXPECT_TRUE(boxes.shown.empty());
        }
        // Once replaced, the file is the writer's own: no second copy, no box.
        boxes.shown.clear();
        Open();
        SetFields("2009-09-10", "another edit", "");
        dlg->OnAdd();
        Close();
        EXPECT_EQ(Backups("preserved").size(), preserved.size());
        EXPECT_TRUE(boxes.shown.empty());
        dlg.reset();
    }
}

TEST_F(RecoveryTest, BackupsKeepTheNewestTenAndNeverTouchCopies)
{
    WriteBytes("vl.dat", kTwo);
    QDir().mkdir("vl-backups");
    for (int day = 1; day <= 12; ++day) {
        char name[64];
        std::snprintf(name, sizeof name, "vl-backups/vl-2026-05-%02d-120000.dat", day);
        WriteBytes(name, "old " + std::to_string(day));
    }
    WriteBytes("vl-backups/vl-2026-01-01-000000-conflict-merged.dat", "a conflict copy merged before");
    WriteBytes("vl-backups/vl-2026-01-01-000000-preserved.dat", "a preserved copy");
    struct stat replaced {};
    ASSERT_EQ(::stat("vl.dat", &replaced), 0);
    Open();
    SetFields("2005-05-05", "one more", "");
    dlg->OnAdd();
    Close();
    const std::vector<std::string> backups = Backups();
    ASSERT_EQ(backups.size(), 10u);
    EXPECT_EQ(backups.front(), "vl-2026-05-04-120000.dat");  // 1 to 3 pruned
    EXPECT_EQ(backups.back(), "vl-2026-06-15-103000.dat");   // the version this save replaced
    EXPECT_EQ(ReadBytes("vl-backups/" + backups.back()), kTwo);
    EXPECT_TRUE(Exists("vl-backups/vl-2026-01-01-000000-conflict-merged.dat"));
    EXPECT_TRUE(Exists("vl-backups/vl-2026-01-01-000000-preserved.dat"));
    // Made by a hard link: the backup is the replaced file itself.
    struct stat st {};
    ASSERT_EQ(::stat(("vl-backups/" + backups.back()).c_str(), &st), 0);
    EXPECT_EQ(st.st_ino, replaced.st_ino);
}

// A save killed part-way leaves its temporary file (as large as the diary)
// beside vl.dat. The next start that has the folder to itself removes it;
// one that a running save holds, and names that are not a save's, stay.
TEST_F(RecoveryTest, TemporaryFilesOfKilledSavesAreRemovedAtStart)
{
    WriteBytes("vl.dat", kTwo);
    const std::string killed = ".vl.dat.0badf00d.tmp";
    const std::string running = ".vl.dat.00c0ffee.tmp";
    const std::vector<std::string> others = {".vl.dat.notasave.tmp", ".report.htm.0badf00d.tmp", "notes.tmp"};
    // Another Velmora has the folder: nothing is removed.
    CDiaryDlg first;
    first.Create();
    for (const std::string& name : others)
        WriteBytes(name, "not ours");
    WriteBytes(killed, kTwo);
    WriteBytes(running, kTwo);
    const int held = ::open(running.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    Open();
    EXPECT_TRUE(Exists(killed));
    dlg.reset();
    first.DestroyWindow();
    boxes.shown.clear();

    Open();
    EXPECT_FALSE(Exists(killed));
    EXPECT_TRUE(Exists(running));
    for (const std::string& name : others)
        EXPECT_EQ(ReadBytes(name), "not ours") << name;
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_TRUE(boxes.shown.empty());
    ::close(held);
}

TEST_F(RecoveryTest, ASaveThatChangesNothingWritesNothing)
{
    // Files the reader understands and files it does not: a run without
    // edits leaves either as it is (no rewrite, no preserved copy).
    const std::pair<const char*, std::string> cases[] = {
        {"as written", kTwo},
        {"blank line after CREATOR", "CREATOR=VL 1.0\r\n\r\nDATE=2004-07-09\r\nTITLE=Dentist\r\nTEXT=Check-up\r\n\r\n"
                                     "DATE=2004-07-12\r\nTITLE=Trip\r\nTEXT=Train\r\n\r\nDATE=2004-07-15\r\nTITLE=x\r\nTEXT=y\r\n"},
        {"line feeds only", "CREATOR=VL 1.0\nDATE=2004-07-09\nTITLE=Dentist\nTEXT=Check-up\n\nDATE=2004-07-12\nTITLE=Trip\nTEXT=Train\n"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        std::system("rm -rf vl-backups");
        WriteBytes("vl.dat", bytes);
        struct stat before {};
        ASSERT_EQ(::stat("vl.dat", &before), 0);
        Open();
        Close();  // nothing changed
        if (bytes == kTwo) {
            // Sorted and turned back: the same bytes, which need no writing.
            Open();
            dlg->SortByColumn(0);
            dlg->SortByColumn(0);
            Close();
        }
        struct stat after {};
        ASSERT_EQ(::stat("vl.dat", &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);  // never rewritten
        EXPECT_EQ(ReadBytes("vl.dat"), bytes);
        EXPECT_TRUE(KeptVersions().empty());
        EXPECT_TRUE(boxes.shown.empty());
        boxes.shown.clear();
    }
}

// A sync tool's copy of vl.dat from another computer is merged when the
// window starts: the list holds both sides' entries, a box says what came
// in, the result is saved at once and the copy moved into vl-backups/.
TEST_F(RecoveryTest, ASyncToolsCopyIsMergedWhenTheWindowStarts)
{
    const std::string copy = "vl (conflicted copy 2026-06-14 101010).dat";
    WriteBytes("vl.dat", kTwo);
    WriteBytes(copy, DiaryBytes({{"2004-07-14", "From the laptop", "Written there"},
                                 {"2004-07-12", "Trip", "Train"},
                                 {"2004-07-09", "Dentist", "Check-up"}}));
    Open();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"2004-07-14|From the laptop|Written there", "2004-07-12|Trip|Train",
                                                "2004-07-09|Dentist|Check-up"}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("Merged 1 entry"), std::string::npos) << boxes.shown[0].text;
    EXPECT_NE(boxes.shown[0].text.find(copy), std::string::npos) << boxes.shown[0].text;
    EXPECT_EQ(ReadBytes("vl.dat"), DiaryBytes({{"2004-07-14", "From the laptop", "Written there"},
                                               {"2004-07-12", "Trip", "Train"},
                                               {"2004-07-09", "Dentist", "Check-up"}}));
    EXPECT_FALSE(Exists(copy));
    EXPECT_TRUE(Exists("vl-backups/" + copy));
    Close();
}

// A copy whose merge would empty the diary asks first: No leaves the list
// and the copy as they are; Yes merges and keeps the diary as it was in
// vl-backups/.
TEST_F(RecoveryTest, ACopyThatWouldRemoveManyEntriesAsksFirst)
{
    std::vector<std::vector<std::string>> rows;
    for (int day = 12; day >= 1; --day)
        rows.push_back({"2004-07-" + std::string(day < 10 ? "0" : "") + std::to_string(day), "Day", ""});
    WriteBytes("vl.dat", DiaryBytes(rows));
    Open();
    SetFields("2004-07-13", "Mine", "");
    dlg->OnAdd();
    Close();  // saved: what was read is this computer's base now
    const std::string ours = ReadBytes("vl.dat");
    const std::string copy = "vl (conflicted copy 2026-06-14 101010).dat";
    WriteBytes(copy, DiaryBytes({}));

    Open();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_NE(boxes.shown[0].text.find("would remove 12 of the 13 entries of your diary"), std::string::npos)
        << boxes.shown[0].text;
    EXPECT_NE(boxes.shown[1].text.find("so it was not merged"), std::string::npos) << boxes.shown[1].text;
    EXPECT_EQ(dlg->m_list.GetItemCount(), 13);
    Close();
    EXPECT_EQ(ReadBytes("vl.dat"), ours);
    EXPECT_TRUE(Exists(copy));

    boxes.shown.clear();
    boxes.Answer(IDYES);
    Open();
    EXPECT_EQ(Rows(), std::vector<std::string>{"2004-07-13|Mine|"});
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_NE(boxes.shown[1].text.find("The merge removed 12 entries"), std::string::npos) << boxes.shown[1].text;
    Close();
    EXPECT_FALSE(Exists(copy));
    std::vector<std::string> kept;
    for (const std::string& name : FolderEntries("vl-backups"))
        if (name.find("-before-merge") != std::string::npos)
            kept.push_back(name);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes("vl-backups/" + kept[0]), ours);
}
