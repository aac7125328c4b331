// The diary file "vl.dat": its exact format, what the reader tolerates, and
// that no failure loses the diary.
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <chrono>
#include <string>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/ui/ProgressWindow.h"
#include "TestSupport.h"

namespace {

const std::string kWorkedExample =
    "CREATOR=VL 1.0\r\n"
    "DATE=2004-07-09\r\n"
    "TITLE=Dentist\r\n"
    "TEXT=Check-up\r\n"
    "\r\n"
    "DATE=2004-07-12\r\n"
    "TITLE=Trip\r\n"
    "TEXT=Train at nine.<br>Back on Sunday.\r\n";

}  // namespace

class DiaryFileTest : public DiaryTest {
protected:
    // Saves rows given top first through the real dialog, then loads them
    // back in a new dialog; returns the rows as read.
    std::vector<std::string> RoundTrip(const std::vector<std::vector<std::string>>& rowsTopFirst)
    {
        Open();
        for (auto it = rowsTopFirst.rbegin(); it != rowsTopFirst.rend(); ++it)
            Insert((*it)[0], (*it)[1], (*it)[2]);
        Close();
        Open();
        return Rows();
    }

    void Insert(const std::string& date, const std::string& title, const std::string& text)
    {
        dlg->m_list.InsertItem(0, date);
        dlg->m_list.SetItemText(0, 1, title);
        dlg->m_list.SetItemText(0, 2, text);
    }
};

TEST_F(DiaryFileTest, WorkedExampleIsWrittenByteForByteAndReadBack)
{
    Open();
    Insert("2004-07-09", "Dentist", "Check-up");
    Insert("2004-07-12", "Trip", "Train at nine.\r\nBack on Sunday.");
    Close();
    EXPECT_EQ(ReadBytes("vl.dat"), kWorkedExample);
    EXPECT_EQ(ReadBytes("vl.dat").size(), 134u);

    Open();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"2004-07-12|Trip|Train at nine.\r\nBack on Sunday.",
                                                "2004-07-09|Dentist|Check-up"}));
    EXPECT_EQ(Field(IDC_ENTRIES).str(), "2");
    EXPECT_EQ(Field(IDC_DATE).str(), "");
    EXPECT_TRUE(boxes.shown.empty());
    Close();
    EXPECT_EQ(ReadBytes("vl.dat"), kWorkedExample);  // a run without edits changes nothing
}

TEST_F(DiaryFileTest, EmptyAndMissingDiaries)
{
    Open();  // no vl.dat: an empty list, and an empty file left behind
    EXPECT_TRUE(Exists("vl.dat"));
    EXPECT_EQ(dlg->m_list.GetItemCount(), 0);
    EXPECT_EQ(Field(IDC_ENTRIES).str(), "0");
    Close();
    EXPECT_EQ(ReadBytes("vl.dat"), "");

    Open();
    Insert("2004-01-01", "One", "only");
    Close();
    EXPECT_EQ(ReadBytes("vl.dat"), "CREATOR=VL 1.0\r\nDATE=2004-01-01\r\nTITLE=One\r\nTEXT=only\r\n");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DiaryFileTest, AwkwardContentSurvivesSavingAndLoading)
{
    const std::string longTitle(100000, 't');
    const std::string longText = std::string(50000, 'a') + "\r\n" + std::string(50000, 'b');
    const std::vector<std::vector<std::string>> rows = {
        {"2004-07-09", "caf\xC3\xA9 \xFF\xFE raw bytes", "not \xC3\x28 UTF-8"},
        {"2004-07-10", "a=b==c", "x=1<br-ish>=2"},
        {"2004-07-11", longTitle, longText},
        {"2004-07-12", "lone CR", "left\rright"},
        {"2004-07-13", "ends with a break", "last line\r\n"},
        {"2004-07-14", "  leading spaces stay", "  indented"},
        {"2004-07-15", "pasted \x1A Ctrl-Z", "text\x1A\x1A"},  // a text ending in them too
        {"2004-07-16", "after the Ctrl-Z", "still here"},
    };
    std::vector<std::string> expected;
    for (const auto& r : rows)
        expected.push_back(r[0] + "|" + r[1] + "|" + r[2]);
    EXPECT_EQ(RoundTrip(rows), expected);
}

TEST_F(DiaryFileTest, WhatTheFormatChangesOnTheWay)
{
    // Trailing white space is trimmed at load; "<br>" typed into a text
    // becomes a line break; a title keeps it.
    const auto rows = RoundTrip({{"2004-07-09", "Title <br> kept\t ", "typed <br> here  "}});
    EXPECT_EQ(rows, std::vector<std::string>{"2004-07-09|Title <br> kept|typed \r\n here"});
}

TEST_F(DiaryFileTest, ALoneLineFeedInATextNeverBreaksTheFile)
{
    Open();
    Insert("2004-07-09", "Title with\nfeed", "first\nDATE=1999-01-01\nTITLE=phantom");
    Close();
    const std::string bytes = ReadBytes("vl.dat");
    EXPECT_EQ(bytes,
              "CREATOR=VL 1.0\r\nDATE=2004-07-09\r\nTITLE=Title with feed\r\n"
              "TEXT=first<br>DATE=1999-01-01<br>TITLE=phantom\r\n");
    Open();
    EXPECT_EQ(Rows(), std::vector<std::string>{
                          "2004-07-09|Title with feed|first\r\nDATE=1999-01-01\r\nTITLE=phantom"});
}

TEST_F(DiaryFileTest, ReaderToleratesOddFiles)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"no CREATOR line", "DATE=2004-01-01\r\nTITLE=A\r\nTEXT=a\r\n", {"2004-01-01|A|a"}},
        {"other version", "CREATOR=VL 9.9\r\nDATE=2004-01-01\r\nTITLE=A\r\nTEXT=a\r\n", {"2004-01-01|A|a"}},
        {"lower-case and unknown keys",
         "date=2004-01-01\r\nDATE=2004-01-02\r\ntitle=x\r\nTITLE=B\r\nMOOD=fine\r\nTEXT=b\r\n",
         {"2004-01-02|B|b"}},
        {"empty date yields no row", "DATE=\r\nTITLE=ghost\r\nTEXT=g\r\n\r\nDATE=2004-01-03\r\nTITLE=C\r\nTEXT=c\r\n", {"2004-01-03|C|c"}},
        {"group without TITLE or TEXT takes nothing from the one before",
         "DATE=2004-01-01\r\nTITLE=A\r\nTEXT=a\r\n\r\nDATE=2004-01-02\r\n",
         {"2004-01-02||", "2004-01-01|A|a"}},
        {"fields in another order", "TEXT=t\r\nTITLE=T\r\nDATE=2004-01-05\r\n", {"2004-01-05||"}},
        {"no line end at the end", "DATE=2004-01-01\r\nTITLE=A\r\nTEXT=last", {"2004-01-01|A|last"}},
        {"bare LF line ends", "DATE=2004-01-01\nTITLE=A\nTEXT=a\n", {"2004-01-01|A|a"}},
        {"a Ctrl-Z mark at the end", "DATE=2004-01-01\r\nTITLE=A\r\nTEXT=a\r\n\x1A\x1A", {"2004-01-01|A|a"}},
        {"a line ending in a lone CR and a vertical tab, both blanks the reader trims",
         "CREATOR=VL 1.0\r\v\r\nDATE=2004-07-09\r\nTITLE=Dentist\f\r\nTEXT=Check-up\r\n\r\nDATE=2004-07-12\v\r\n"
         "TITLE=Trip\r\nTEXT=Train\r\n",
         {"2004-07-12|Trip|Train", "2004-07-09|Dentist|Check-up"}},
        {"a Ctrl-Z inside is an ordinary byte",
         "DATE=2004-01-01\r\nTITLE=A\x1A\r\nTEXT=a\r\n\r\nDATE=2004-01-02\r\nTITLE=B\r\nTEXT=b\r\n",
         {"2004-01-02|B|b", "2004-01-01|A\x1A|a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes("vl.dat", c.bytes);
        Open();
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Field(IDC_ENTRIES).str(), std::to_string(c.rows.size()));
        dlg.reset();  // no save: the next case starts from its own bytes
    }
}

TEST_F(DiaryFileTest, QuitEscapeAndTheCloseBoxAllSave)
{
    const std::vector<std::string> ways = {"Quit", "Escape", "close box"};
    for (const std::string& way : ways) {
        SCOPED_TRACE(way);
        WriteBytes("vl.dat", "");
        dlg = std::make_unique<CDiaryDlg>();
        int result = 0;
        QTimer::singleShot(0, [this, &way] {
            dlg->m_list.InsertItem(0, "2004-01-01");
            dlg->m_list.SetItemText(0, 1, way);
            QWidget* window = dlg->GetSafeWidget();
            if (way == "Quit")
                QTest::mouseClick(dlg->FindControl(IDOK), Qt::LeftButton);
            else if (way == "Escape")
                QTest::keyClick(window, Qt::Key_Escape);
            else
                window->close();
        });
        result = dlg->DoModal();
        EXPECT_EQ(result, way == "Quit" ? IDOK : IDCANCEL);
        EXPECT_EQ(ReadBytes("vl.dat"), DiaryBytes({{"2004-01-01", way, ""}}));
    }
}

TEST_F(DiaryFileTest, EnterInTheTitleFieldQuitsAndSaves)
{
    dlg = std::make_unique<CDiaryDlg>();
    QTimer::singleShot(0, [this] {
        QWidget* title = dlg->FindControl(IDC_TITLE);
        title->setFocus();
        dlg->m_strDate = "2004-02-02";
        dlg->UpdateData(FALSE);
        QTest::keyClicks(title, "typed");
        dlg->OnAdd();
        QTest::keyClick(title, Qt::Key_Return);
    });
    EXPECT_EQ(dlg->DoModal(), IDOK);
    EXPECT_EQ(ReadBytes("vl.dat"), DiaryBytes({{"2004-02-02", "typed", ""}}));
}

// ---- failures must never lose the diary -----------------------------------

namespace {

// The boxes a probe printed, in order, as "text|caption".
std::vector<std::string> Boxes(const std::string& output)
{
    std::vector<std::string> boxes;
    std::size_t from = 0;
    while ((from = output.find("BOX\t", from)) != std::string::npos) {
        const std::size_t tab = output.find('\t', from + 4);
        const std::size_t end = output.find('\n', tab);
        boxes.push_back(output.substr(from + 4, tab - from - 4) + "|" + output.substr(tab + 1, end - tab - 1));
        from = end;
    }
    return boxes;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

class DiaryFailureTest : public FolderTest {
protected:
    void SetUp() override
    {
        FolderTest::SetUp();
        Permit();
    }
    void Permit()
    {
        // Everybody may enter the folder; who may write in it is each test's.
        QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                 QFileDevice::ReadOther | QFileDevice::ExeOther |
                                                 QFileDevice::ReadGroup | QFileDevice::ExeGroup);
        // A data folder every user may write, for the rescue files.
        QFile::setPermissions(m_data.path(), QFileDevice::Permissions(0x7777));
    }
    void MakeFolderWritableForAll() { QFile::setPermissions(m_dir->path(), QFileDevice::Permissions(0x7777)); }
    // The rescue files written so far, their bytes.
    std::vector<std::string> RescueFiles() const
    {
        std::vector<std::string> files;
        const QString folder = m_data.filePath("velmora/rescue");
        for (const std::string& name : FolderEntries(folder.toStdString()))
            files.push_back(ReadBytes((folder + "/" + QString::fromStdString(name)).toStdString()));
        return files;
    }

    QTemporaryDir m_data;
};

// Each way the diary can fail to be saved at the end: the box, then the
// run's diary in a rescue file (checked byte for byte) and a box naming it;
// vl.dat as it was, no temporary file left. Where the problem is known at
// start, a box says so before anything is typed. Each case runs the real
// dialog in a process of its own (a start that hangs fails the case).
struct RescueCase {
    const char* name;
    bool unprivileged;  // run as another user (needs root)
    std::function<void()> prepare;
    const char* startBox;  // the beginning of the box at start, "" for none
    std::string rescue;    // the bytes of the rescue file
    std::string why = {};  // the failed step the rescue box names, "" when no write was tried
};

namespace {

const std::string kAdded = "\r\nDATE=2005-05-05\r\nTITLE=Added\r\nTEXT=\r\n";
const std::string kOnlyAdded = "CREATOR=VL 1.0" + kAdded;
const auto kEveryone = QFileDevice::Permissions(0x7777);

// What a name is on disk: the bytes of a small regular file, else its kind
// and size (a FIFO, a device or a huge file is never read).
std::string OnDisk(const std::string& name)
{
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0)
        return "missing";
    if (S_ISREG(st.st_mode) && st.st_size < (1 << 20))
        return ReadBytes(name);
    return "kind " + std::to_string(st.st_mode & S_IFMT) + ", size " + std::to_string(st.st_size) +
           (S_ISDIR(st.st_mode) ? ", holding " + ReadBytes(name + "/inside") : std::string());
}

}  // namespace

class RescueTest : public DiaryFailureTest {
protected:
    void Run(const RescueCase& c)
    {
        SCOPED_TRACE(c.name);
        for (const std::string& name : FolderEntries()) {
            std::error_code error;  // links, FIFOs and folders too, by their own names
            std::filesystem::permissions(name, std::filesystem::perms::all, std::filesystem::perm_options::add | std::filesystem::perm_options::nofollow,
                                         error);
            std::filesystem::remove_all(name, error);
        }
        QDir(m_data.filePath("velmora")).removeRecursively();
        QFile::setPermissions(m_dir->path(), kEveryone);
        Permit();
        c.prepare();
        const std::vector<std::string> before = FolderEntries();
        const std::string old = OnDisk("vl.dat");

        const ProbeResult r = RunProbe(m_dir->path(), {"add", "2005-05-05", "Added", ""}, c.unprivileged, m_data.path());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const std::vector<std::string> boxes = Boxes(r.output);
        ASSERT_EQ(boxes.size(), 3u) << r.output;
        EXPECT_TRUE(StartsWith(boxes[0], c.startBox)) << boxes[0];
        EXPECT_EQ(boxes[1], "Save to File|Error Writing File");
        EXPECT_TRUE(StartsWith(boxes[2], "Your diary could not be saved to vl.dat" + c.why +
                                             ", so this run's diary was written to"))
            << boxes[2];
        EXPECT_NE(boxes[2].find(m_data.filePath("velmora/rescue/vl-2026-").toStdString()), std::string::npos) << boxes[2];
        EXPECT_EQ(RescueFiles(), std::vector<std::string>{c.rescue});
        // vl.dat as it was; nothing new beside it but the journal of the
        // unsaved edit, which the next start recovers from.
        EXPECT_EQ(OnDisk("vl.dat"), old);
        std::vector<std::string> after = FolderEntries();
        std::erase(after, "vl.dat.journal");
        EXPECT_EQ(after, before);
    }
};

TEST_F(RescueTest, AFailedSaveWritesTheRunsDiaryToARescueFile)
{
    const RescueCase cases[] = {
        {"vl.dat is a folder", false,
         [&] {
             QDir().mkdir("vl.dat");
             WriteBytes("vl.dat/inside", "x");
         },
         "Velmora cannot read vl.dat", kOnlyAdded},
        {"vl.dat is a broken link", false, [&] { QFile::link("gone/vl.dat", "vl.dat"); },
         "Velmora cannot read vl.dat", kOnlyAdded},
        // Not regular files: the start neither waits for a writer nor reads
        // without end.
        {"vl.dat is a FIFO", false, [&] { ASSERT_EQ(::mkfifo("vl.dat", 0600), 0); }, "Velmora cannot read vl.dat",
         kOnlyAdded},
        {"vl.dat is a link to /dev/zero", false, [&] { QFile::link("/dev/zero", "vl.dat"); },
         "Velmora cannot read vl.dat", kOnlyAdded},
        // A terabyte, sparse: more than any test machine may give.
        {"vl.dat is larger than the memory Velmora may use", false,
         [&] {
             WriteBytes("vl.dat", kWorkedExample);
             ASSERT_EQ(::truncate("vl.dat", 1LL << 40), 0);
         },
         "vl.dat in this folder is too large for Velmora to read", kOnlyAdded},
    };
    for (const RescueCase& c : cases)
        Run(c);
}

// The cases that need another user, who may not read or write what root
// may: skipped (and shown as skipped) where the tests do not run as root.
TEST_F(RescueTest, AFailedSaveAsAnotherUserWritesTheRunsDiaryToARescueFile)
{
    if (!IsRoot())
        GTEST_SKIP() << "needs root to run the probe as another user";
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const RescueCase cases[] = {
        {"a read-only vl.dat", true,
         [&] {
             MakeFolderWritableForAll();
             WriteBytes("vl.dat", kWorkedExample);
             QFile::setPermissions("vl.dat", readOnly);
         },
         "Velmora cannot save vl.dat here", kWorkedExample + kAdded, " (Permission denied, while opening the file)"},
        {"a folder where nothing can be written", true,
         [&] {
             WriteBytes("vl.dat", kWorkedExample);
             QFile::setPermissions("vl.dat", QFileDevice::Permissions(0x6666));
         },
         "Velmora cannot save vl.dat here", kWorkedExample + kAdded,
         " (Permission denied, while making the temporary file)"},
        {"a vl.dat that may not be read", true,
         [&] {
             MakeFolderWritableForAll();
             WriteBytes("vl.dat", kWorkedExample);
             QFile::setPermissions("vl.dat", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
         },
         "Velmora cannot read vl.dat", kOnlyAdded},
    };
    for (const RescueCase& c : cases)
        Run(c);
}

TEST_F(DiaryFailureTest, AFullDiskKeepsTheOldDiaryAndLeavesNoTemporaryFile)
{
    SmallDisk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Skip();
    ASSERT_TRUE(QDir::setCurrent("small"));
    WriteBytes("vl.dat", kWorkedExample);
    BoxRecorder recorder;
    std::string rows;
    {
        CDiaryDlg dlg;
        dlg.Create();
        ASSERT_EQ(dlg.m_list.GetItemCount(), 2);
        dlg.m_list.InsertItem(0, "2005-01-01");
        dlg.m_list.SetItemText(0, 2, std::string(200000, 'x'));  // more than the disk holds
        dlg.DestroyWindow();
    }
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(recorder.shown[0].caption, "Error Writing File");
    EXPECT_NE(recorder.shown[1].text.find("(No space left on device, while writing the temporary file), so this "
                                          "run's diary was written to"),
              std::string::npos)
        << recorder.shown[1].text;
    EXPECT_EQ(ReadBytes("vl.dat"), kWorkedExample);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"vl.dat"});
    const std::string rescue = DiaryBytes({{"2005-01-01", "", std::string(200000, 'x')},
                                           {"2004-07-12", "Trip", "Train at nine.<br>Back on Sunday."},
                                           {"2004-07-09", "Dentist", "Check-up"}});
    const QString folder = qEnvironmentVariable("XDG_DATA_HOME") + "/velmora/rescue/";
    const std::vector<std::string> names = FolderEntries(folder.toStdString());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(ReadBytes(folder.toStdString() + names[0]), rescue);
    QFile::remove(folder + QString::fromStdString(names[0]));
    ASSERT_TRUE(QDir::setCurrent(m_dir->path()));
}

TEST_F(DiaryFailureTest, SavingKeepsPermissionsAndWritesThroughASymbolicLink)
{
    QDir().mkdir("real");
    WriteBytes("real/diary.dat", kWorkedExample);
    QFile::setPermissions("real/diary.dat", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(QFile::link("real/diary.dat", "vl.dat"));
    BoxRecorder recorder;
    {
        CDiaryDlg dlg;
        dlg.Create();
        dlg.m_list.InsertItem(0, "2005-01-01");
        dlg.DestroyWindow();
    }
    EXPECT_TRUE(recorder.shown.empty());
    EXPECT_TRUE(QFileInfo("vl.dat").isSymLink());
    EXPECT_EQ(ReadBytes("real/diary.dat"),
              kWorkedExample + "\r\nDATE=2005-01-01\r\nTITLE=\r\nTEXT=\r\n");
    EXPECT_EQ(QFile::permissions("real/diary.dat") & QFileDevice::Permissions(0x7077),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Watches for the progress window while a diary is read.
class ProgressWatch : public QObject {
public:
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* window = qobject_cast<QProgressDialog*>(object);
        if (window && event->type() == QEvent::Show) {
            ++shown;
            title = window->windowTitle();
            label = window->labelText();
            hasBar = window->findChild<QProgressBar*>() != nullptr;
            buttons = 0;
            for (auto* button : window->findChildren<QPushButton*>())
                buttons += button->isVisible() ? 1 : 0;
        }
        return false;
    }
    int shown = 0;
    QString title, label;
    bool hasBar = false;
    int buttons = 0;
};

TEST_F(DiaryFileTest, ALongReadShowsItsProgressAndAShortOneDoesNot)
{
    std::vector<std::vector<std::string>> entries;
    for (int i = 0; i < 2000; ++i)
        entries.push_back({"2004-07-09", "Entry " + std::to_string(i), "caf\xC3\xA9 text"});
    WriteBytes("vl.dat", DiaryBytes(entries));
    for (const bool bLong : {true, false}) {
        SCOPED_TRACE(bLong ? "long" : "short");
        // A long read, made so by the thresholds; a short one as they are.
        if (bLong)
            CProgressWindow::SetThresholds(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
        ProgressWatch watch;
        Open();
        CProgressWindow::SetThresholds(std::chrono::milliseconds(100), std::chrono::milliseconds(500));
        EXPECT_EQ(dlg->m_list.GetItemCount(), 2000);
        if (bLong) {
            EXPECT_EQ(watch.shown, 1);
            EXPECT_EQ(watch.title, "Velmora");
            EXPECT_EQ(watch.label, "Reading vl.dat");
            EXPECT_TRUE(watch.hasBar);
            EXPECT_EQ(watch.buttons, 0);
        } else {
            EXPECT_EQ(watch.shown, 0);
        }
        // Gone by the time the dialog is there.
        for (QWidget* top : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<QProgressDialog*>(top) && top->isVisible());
        Close();
    }
}
