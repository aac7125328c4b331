#include "TestSupport.h"

#include <sys/mount.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QTableView>
#include <QKeyEvent>

#include "platform/ui/ListView.h"

BoxRecorder::BoxRecorder()
{
    m_previous = AfxSetMessageBoxHook([this](const MessageBoxRequest& request) {
        shown.push_back({request.pOwner, request.text.str(), request.caption.str(), request.nType});
        if (!m_answers.empty()) {
            const int answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        }
        return (request.nType & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
    });
}

BoxRecorder::~BoxRecorder()
{
    AfxSetMessageBoxHook(std::move(m_previous));
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

bool Exists(const std::string& path)
{
    return QFileInfo::exists(QString::fromStdString(path)) || QFileInfo(QString::fromStdString(path)).isSymLink();
}

std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    const auto list = QDir(QString::fromStdString(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : list)
        names.push_back(name.toStdString());
    std::sort(names.begin(), names.end());
    return names;
}

void FolderTest::SetUp()
{
    m_dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_dir->isValid());
    m_previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir->path()));
}

void FolderTest::TearDown()
{
    QDir::setCurrent(m_previous);
    m_dir.reset();
}

std::string FolderTest::Path() const
{
    return m_dir->path().toStdString();
}

void DiaryTest::TearDown()
{
    dlg.reset();
    FolderTest::TearDown();
}

CDiaryDlg& DiaryTest::Open()
{
    dlg = std::make_unique<CDiaryDlg>();
    EXPECT_TRUE(dlg->Create());
    return *dlg;
}

void DiaryTest::Close()
{
    dlg->DestroyWindow();
}

void DiaryTest::Show()
{
    dlg->GetSafeWidget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg->GetSafeWidget()));
    QApplication::processEvents();
}

void DiaryTest::SetFields(const CString& date, const CString& title, const CString& text)
{
    dlg->m_strDate = date;
    dlg->m_strTitle = title;
    dlg->m_strText = text;
    dlg->UpdateData(FALSE);
}

std::vector<std::string> DiaryTest::Rows() const
{
    std::vector<std::string> rows;
    for (int i = 0; i < dlg->m_list.GetItemCount(); ++i) {
        rows.push_back(dlg->m_list.GetItemText(i, 0).str() + "|" + dlg->m_list.GetItemText(i, 1).str() + "|" +
                       dlg->m_list.GetItemText(i, 2).str());
    }
    return rows;
}

void DiaryTest::ClickRow(int row)
{
    ListView* view = dlg->m_list.View();
    ASSERT_NE(view, nullptr);
    const QModelIndex index = view->model()->index(row, 1);
    view->scrollTo(index);
    QApplication::processEvents();
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

std::vector<std::string> KeptVersions()
{
    std::vector<std::string> names;
    for (std::string& name : FolderEntries("vl-backups")) {
        if (name.rfind("base-", 0) != 0)
            names.push_back(std::move(name));
    }
    return names;
}

std::string DiaryBytes(const std::vector<std::vector<std::string>>& rowsTopFirst)
{
    if (rowsTopFirst.empty())
        return {};
    std::string out = "CREATOR=VL 1.0\r\n";
    for (auto it = rowsTopFirst.rbegin(); it != rowsTopFirst.rend(); ++it) {
        if (it != rowsTopFirst.rbegin())
            out += "\r\n";
        out += "DATE=" + (*it)[0] + "\r\nTITLE=" + (*it)[1] + "\r\nTEXT=" + (*it)[2] + "\r\n";
    }
    return out;
}

void WhenModalOpens(std::function<void(QWidget*)> action)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action(modal);
    });
    poll->start();
}

void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

SmallDisk::SmallDisk()
{
    if (geteuid() != 0) {
        m_why = "mounting a small file system needs root";
        return;
    }
    QDir().mkdir("small");
    m_path = QDir().absoluteFilePath("small").toStdString();
    m_mounted = ::mount("tmpfs", m_path.c_str(), "tmpfs", 0, "size=64k") == 0;
    if (!m_mounted)
        m_why = "cannot mount a tmpfs here";
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        ::umount2(m_path.c_str(), MNT_DETACH);
}

void UseTestTimeZone()
{
    setenv("TZ", kTestTimeZone, 1);
    tzset();
}

std::int64_t TestNow()
{
    // 2026-06-15 10:30:00 in Berlin (summer time) is 08:30:00 UTC.
    return 1781512200;
}

QDate TestToday()
{
    return QDate(2026, 6, 15);
}

void CloseLeftOpenModals()
{
    for (int round = 0; round < 20; ++round) {
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* popup = QApplication::activePopupWidget();
        if (!modal && !popup)
            return;
        if (popup)
            popup->close();
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
        QApplication::processEvents();
    }
}

void ModalGuard::OnTestPartResult(const ::testing::TestPartResult& result)
{
    if (result.failed())
        QTimer::singleShot(0, [] { CloseLeftOpenModals(); });
}

void Settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(5);
    } while (timer.elapsed() < ms);
}

bool IsRoot()
{
    return geteuid() == 0;
}

ProbeResult RunProbe(const QString& folder, const QStringList& steps, bool unprivileged, const QString& dataHome)
{
    // The build folder may not be open to the unprivileged user: run a copy
    // of the probe from a folder that is.
    QTemporaryDir bin;
    QString program = VELMORA_PROBE;
    if (unprivileged) {
        program = bin.filePath("velmora_probe");
        QFile::copy(VELMORA_PROBE, program);
        const auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                              QFileDevice::ExeOther;
        QFile::setPermissions(bin.path(), everyone);
        QFile::setPermissions(program, everyone);
    }
    QProcess probe;
    // Leak checking (and its suppression file, which the user may not be
    // able to read) is left to the tests that run in this process.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("LSAN_OPTIONS");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    if (!dataHome.isEmpty())
        env.insert("XDG_DATA_HOME", dataHome);
    probe.setProcessEnvironment(env);
    probe.setWorkingDirectory(folder);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    if (unprivileged && IsRoot())
        probe.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", program} + steps);
    else
        probe.start(program, steps);
    probe.waitForFinished(60000);
    return {probe.exitCode(), probe.readAll().toStdString()};
}
