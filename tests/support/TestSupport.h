// Shared pieces of Velmora's tests: a fresh working folder per test, a
// recorder that answers message boxes, file bytes, and the real main dialog.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDate>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/DiaryDlg.h"
#include "platform/ui/MessageBox.h"

class QWidget;

struct RecordedBox {
    const CWnd* owner;
    std::string text;
    std::string caption;
    UINT flags;
};

// Records every message box and answers it from a queue (IDOK for OK boxes,
// IDNO for questions when the queue is empty).
class BoxRecorder {
public:
    BoxRecorder();
    ~BoxRecorder();
    void Answer(int answer) { m_answers.push_back(answer); }
    std::vector<RecordedBox> shown;

private:
    std::deque<int> m_answers;
    MessageBoxHook m_previous;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);
// Names in the working folder (hidden ones, FIFOs and broken links
// included), sorted.
std::vector<std::string> FolderEntries(const std::string& folder = ".");
// The versions kept in vl-backups/, without this computer's merge base
// (base-<computer>.dat and .txt), which any save may bring.
std::vector<std::string> KeptVersions();

// A test in a fresh temporary folder that is the working folder.
class FolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string Path() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previous;
    BoxRecorder boxes;
};

// A folder test that opens the real main dialog (OnInitDialog loads vl.dat).
class DiaryTest : public FolderTest {
protected:
    void TearDown() override;
    CDiaryDlg& Open();
    // Destroys the window: the diary is saved.
    void Close();
    // Shows the dialog on the (offscreen) screen, for simulated input.
    void Show();

    CString Field(int id) const { return dlg->GetDlgItemText(id); }
    QWidget* Control(int id) const { return dlg->FindControl(id); }
    void SetFields(const CString& date, const CString& title, const CString& text);
    // The rows as "date|title|text", top first.
    std::vector<std::string> Rows() const;
    // A mouse click on row `row`, as a user would make it.
    void ClickRow(int row);

    std::unique_ptr<CDiaryDlg> dlg;
};

// A 64 KiB file system mounted at folder "small" of the working folder for
// the life of the object, to make a disk run full. Needs root; Skip() says
// why it could not be made.
class SmallDisk {
public:
    SmallDisk();
    ~SmallDisk();
    bool Mounted() const { return m_mounted; }
    const std::string& Skip() const { return m_why; }

private:
    bool m_mounted = false;
    std::string m_path;
    std::string m_why;
};

// Runs `action` on the next modal dialog as soon as it is open (a dialog a
// key press opens appears only after that key's events are processed).
void WhenModalOpens(std::function<void(QWidget*)> action);

// Types `text` into `widget` as key presses carrying text (any characters).
void TypeText(QWidget* widget, const QString& text);

// Runs the probe (the real dialog through a script of steps, see
// DiaryProbe.cpp) in `folder` and waits for it. As root with `unprivileged`,
// it runs as the user nobody. `dataHome` becomes its XDG_DATA_HOME.
struct ProbeResult {
    int exitCode;
    std::string output;
};
ProbeResult RunProbe(const QString& folder, const QStringList& steps, bool unprivileged = false,
                     const QString& dataHome = QString());
bool IsRoot();

// The tests' clock and zone: 2026-06-15 10:30 in Europe/Berlin, whatever
// the machine says.
constexpr const char* kTestTimeZone = "Europe/Berlin";
void UseTestTimeZone();
std::int64_t TestNow();
QDate TestToday();

// Closes every box and dialog that is open, innermost first.
void CloseLeftOpenModals();
// Closes the modal dialogs as soon as a check fails (a failed check inside a
// dialog's own loop would otherwise leave it waiting for input until the
// run times out) and when a test ends, passed or failed.
class ModalGuard : public ::testing::EmptyTestEventListener {
    void OnTestPartResult(const ::testing::TestPartResult& result) override;
    void OnTestEnd(const ::testing::TestInfo&) override { CloseLeftOpenModals(); }
};
// Lets the event loop run until nothing is pending, so that a check that
// something did NOT happen looks only after it could have happened.
void Settle(int ms = 100);

// "vl.dat" bytes for entries given top row first (as the list shows them).
std::string DiaryBytes(const std::vector<std::vector<std::string>>& rowsTopFirst);
