// The end of the session (logout, shutdown, a closed terminal, Ctrl+C, the
// application's end) ends Velmora the way Quit does: the diary is saved,
// also with a box or the date dialog open, and a second signal does not cut
// the save short. The session manager's request to save comes before the
// logout is sure: it saves as the end would, and Velmora runs on.
#include <signal.h>
#include <sys/stat.h>

#include <QLabel>
#include <QProcess>
#include <QTest>

#include "platform/io/Sha256.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/SessionEnd.h"
#include "diary/EditJournal.h"
#include "TestSupport.h"

namespace {

const std::string kSaved = DiaryBytes({{"2005-05-05", "unsaved edit", "line one<br>line two"}});
const std::string kOld = DiaryBytes({{"2004-07-09", "Dentist", "Check-up"}});

// The probe, started and run until it says READY.
class RunningProbe {
public:
    explicit RunningProbe(const QStringList& steps)
    {
        m_probe.setProcessChannelMode(QProcess::MergedChannels);
        m_probe.start(VELMORA_PROBE, steps);
        EXPECT_TRUE(m_probe.waitForStarted(10000));
        WaitFor("READY");
    }
    bool WaitFor(const char* word)
    {
        while (!m_output.contains(word) && m_probe.waitForReadyRead(10000))
            m_output += m_probe.readAll();
        return m_output.contains(word);
    }
    void Signal(int number)
    {
        // Never pid 0 (a probe that has ended): that would signal the whole group.
        const qint64 pid = m_probe.processId();
        ASSERT_GT(pid, 0) << Output();
        ::kill(static_cast<pid_t>(pid), number);
    }
    bool Finish()
    {
        const bool finished = m_probe.waitForFinished(20000);
        m_output += m_probe.readAll();
        return finished && m_probe.exitStatus() == QProcess::NormalExit;
    }
    bool Running() const { return m_probe.state() == QProcess::Running; }
    std::string Output() const { return m_output.toStdString(); }

private:
    QProcess m_probe;
    QByteArray m_output;
};

ino_t InodeOf(const char* name)
{
    struct stat st {};
    return ::stat(name, &st) == 0 ? st.st_ino : 0;
}

}  // namespace

class SessionEndTest : public FolderTest {};

TEST_F(SessionEndTest, EachWayTheSessionEndsSavesTheRunsEdits)
{
    struct Case {
        const char* name;
        int signal;        // 0: the session manager's request, then the application's end
        const char* open;  // a dialog open at that moment, or ""
        bool twice;
    };
    const Case cases[] = {
        {"SIGTERM", SIGTERM, "", false},
        {"SIGHUP", SIGHUP, "", false},
        {"SIGINT", SIGINT, "", false},
        {"SIGTERM with the About box open", SIGTERM, "about", false},
        {"SIGHUP with the date dialog open", SIGHUP, "select", false},
        {"two SIGTERMs at once", SIGTERM, "", true},
        {"the session manager's request, then the end", 0, "", false},
        {"the request and the end with the date dialog open", 0, "select", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove("vl.dat");
        QStringList steps = {"add", "2005-05-05", "unsaved edit", "line one\r\nline two", "run"};
        if (*c.open)
            steps << c.open;
        if (c.signal == 0)
            steps << "request-end";
        RunningProbe probe(steps);
        if (c.signal) {
            probe.Signal(c.signal);
            if (c.twice)
                probe.Signal(c.signal);
        }
        EXPECT_TRUE(probe.Finish()) << probe.Output();
        EXPECT_NE(probe.Output().find("ENDED\t1"), std::string::npos) << probe.Output();  // as Quit (IDOK) ends it
        EXPECT_EQ(ReadBytes("vl.dat"), kSaved);
        EXPECT_FALSE(Exists("vl.dat.journal"));
    }
}

// The request alone saves and the window stays; the end that follows finds
// nothing more to save, and writes nothing again.
TEST_F(SessionEndTest, TheSessionManagersRequestSavesAndVelmoraRunsOn)
{
    WriteBytes("vl.dat", kOld);
    RunningProbe probe({"add", "2005-05-05", "unsaved edit", "line one\r\nline two", "run", "request"});
    ASSERT_TRUE(probe.WaitFor("REQUESTED")) << probe.Output();
    const std::string saved = DiaryBytes({{"2005-05-05", "unsaved edit", "line one<br>line two"},
                                          {"2004-07-09", "Dentist", "Check-up"}});
    EXPECT_EQ(ReadBytes("vl.dat"), saved);
    EXPECT_FALSE(Exists("vl.dat.journal"));
    const ino_t inode = InodeOf("vl.dat");
    Settle(300);
    EXPECT_TRUE(probe.Running());
    EXPECT_EQ(probe.Output().find("ENDED"), std::string::npos) << probe.Output();

    probe.Signal(SIGTERM);
    EXPECT_TRUE(probe.Finish()) << probe.Output();
    EXPECT_NE(probe.Output().find("ENDED\t1"), std::string::npos) << probe.Output();
    EXPECT_EQ(ReadBytes("vl.dat"), saved);
    EXPECT_EQ(InodeOf("vl.dat"), inode);  // saved once
    EXPECT_EQ(KeptVersions().size(), 1u);
}

class SessionSaveTest : public DiaryTest {
protected:
    void TearDown() override
    {
        AfxGetApp()->m_pMainWnd = nullptr;
        DiaryTest::TearDown();
    }
    void Add(const char* date, const char* title)
    {
        SetFields(date, title, "");
        dlg->OnAdd();
    }
};

// After the request the journal starts afresh on the saved version: what
// the user typed stays in the fields, and an edit made after it is
// recovered after a kill.
TEST_F(SessionSaveTest, AfterTheRequestTheJournalStartsAfreshForTheSavedVersion)
{
    WriteBytes("vl.dat", kOld);
    Open();
    Show();
    AfxGetApp()->m_pMainWnd = dlg.get();
    Add("2005-01-01", "before the request");
    SetFields("2005-02-02", "half typed", "not added yet");
    AfxSaveSession();
    const std::string saved = DiaryBytes({{"2005-01-01", "before the request", ""}, {"2004-07-09", "Dentist", "Check-up"}});
    EXPECT_EQ(ReadBytes("vl.dat"), saved);
    EXPECT_FALSE(Exists("vl.dat.journal"));
    EXPECT_FALSE(dlg->IsEnded());
    EXPECT_TRUE(dlg->GetSafeWidget()->isVisible());
    EXPECT_EQ(Field(IDC_DATE).str() + "|" + Field(IDC_TITLE).str() + "|" + Field(IDC_TEXT).str(),
              "2005-02-02|half typed|not added yet");
    EXPECT_EQ(KeptVersions().size(), 1u);
    EXPECT_TRUE(boxes.shown.empty());

    Add("2005-03-03", "after the request");
    const JournalContents journal = ReadJournal(ReadBytes("vl.dat.journal"));
    ASSERT_TRUE(journal.valid);
    EXPECT_EQ(journal.base.size, static_cast<std::int64_t>(saved.size()));
    EXPECT_EQ(journal.base.sha256, Sha256::Of(saved));
    ASSERT_EQ(journal.edits.size(), 1u);
    EXPECT_EQ(journal.edits[0].strTitle.str(), "after the request");
    Close();
    EXPECT_EQ(ReadBytes("vl.dat"), DiaryBytes({{"2005-03-03", "after the request", ""},
                                               {"2005-01-01", "before the request", ""},
                                               {"2004-07-09", "Dentist", "Check-up"}}));
    EXPECT_EQ(KeptVersions().size(), 2u);
    EXPECT_FALSE(Exists("vl.dat.journal"));
}

TEST_F(SessionSaveTest, AKillAfterTheRequestLosesNoEditMadeSince)
{
    WriteBytes("vl.dat", kOld);
    const ProbeResult r = RunProbe(m_dir->path(), {"add", "2005-01-01", "before", "", "session-save", "add",
                                                   "2005-03-03", "after", "", "kill"});
    ASSERT_NE(r.output.find("KILLED"), std::string::npos) << r.output;
    Open();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"2005-03-03|after|", "2005-01-01|before|",
                                                "2004-07-09|Dentist|Check-up"}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("1 change was recovered"), std::string::npos) << boxes.shown[0].text;
}

// A box the save wants to show (here: no backup could be kept) waits until
// the request has been answered, and is shown once a run.
TEST_F(SessionSaveTest, TheRequestsBoxesComeAfterItAndABackupFailureIsToldOnce)
{
    WriteBytes("vl.dat", kOld);
    WriteBytes("vl-backups", "a file where the folder should be");
    Open();
    AfxGetApp()->m_pMainWnd = dlg.get();
    Add("2005-01-01", "one");
    // The real boxes, not the tests' recorder, see when a box comes.
    const MessageBoxHook recorder = AfxSetMessageBoxHook(nullptr);
    std::vector<std::string> shown;
    bool sawSaving = false;
    WhenModalOpens([&](QWidget* box) {
        sawSaving = AfxSavingSession();
        shown.push_back(box->findChild<QLabel*>("qt_msgbox_label")->text().toStdString());
        box->close();
    });
    AfxSaveSession();
    EXPECT_TRUE(shown.empty());  // not during the request
    for (int wait = 0; wait < 500 && shown.empty(); ++wait)
        QTest::qWait(10);
    AfxSetMessageBoxHook(recorder);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(sawSaving);
    EXPECT_NE(shown[0].find("could not keep the version of vl.dat"), std::string::npos) << shown[0];

    boxes.shown.clear();
    Add("2005-02-02", "two");
    Close();
    EXPECT_TRUE(boxes.shown.empty());  // told once a run
    EXPECT_NE(ReadBytes("vl.dat").find("two"), std::string::npos);
}
