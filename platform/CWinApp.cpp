/*
 * Keeps one application object reachable through a file-wide pointer and runs it. The constructor
 * registers itself there, and AfxGetApp, AfxGetMainWnd and AfxGetAppName read it. AfxWinMain must
 * therefore run after that object is constructed. It makes the QApplication, fills in a missing
 * name, installs the session-end handlers and enters Qt's loop only when InitInstance returns
 * TRUE. Commands go through OnCmdMsg, which searches the map that GetCommandMap returns. The base
 * map is empty.
 */
#include "CWinApp.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>

#include "Icon.h"
#include "SessionEnd.h"
#include "Shell.h"

namespace {

CWinApp* g_pApp = nullptr;

// A function-local static, so the probe is built on first use whatever order static objects are
// initialised in.
std::function<bool()>& SocketProbe()
{
    static std::function<bool()> probe;
    return probe;
}

}  // namespace

CWinApp::CWinApp(const char* pszAppName)
{
    if (pszAppName)
        m_strAppName = pszAppName;
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    // Clears only if this object is still the registered one, so destroying an older object leaves
    // a newer one registered.
    if (g_pApp == this)
        g_pApp = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return AfxLoadIcon(nIDResource);
}

const AFX_APPMAP_ENTRY* CWinApp::GetCommandMap(std::size_t& count) const
{
    count = 0;
    return nullptr;
}

bool CWinApp::OnCmdMsg(UINT nID)
{
    // Linear search where the first entry with the id wins; with the base empty map this always
    // returns false.
    std::size_t count = 0;
    const AFX_APPMAP_ENTRY* entries = GetCommandMap(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (entries[i].nID == nID) {
            (this->*entries[i].pfn)();
            return true;
        }
    }
    return false;
}

void CWinApp::OnHelp()
{
    if (!m_strHelpFilePath.IsEmpty())
        ShellExecute(nullptr, "open", m_strHelpFilePath, CString(), CString(), SW_SHOWNORMAL);
}

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWnd* AfxGetMainWnd()
{
    return g_pApp ? g_pApp->m_pMainWnd : nullptr;
}

CString AfxGetAppName()
{
    if (g_pApp && !g_pApp->m_strAppName.IsEmpty())
        return g_pApp->m_strAppName;
    // The program file's name without its extension.
    const QString path = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    const QString name = QFileInfo(path).completeBaseName();
    return CString(name.toUtf8().toStdString());
}

BOOL AfxSocketInit()
{
    // An installed probe alone decides; otherwise being able to create and close a UDP socket
    // counts as success.
    if (SocketProbe())
        return SocketProbe()() ? TRUE : FALSE;
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return FALSE;
    ::close(fd);
    return TRUE;
}

void AfxSetSocketInitProbe(std::function<bool()> probe)
{
    SocketProbe() = std::move(probe);
}

int AfxWinMain(int argc, char** argv)
{
    // Made before the name lookup below, because AfxGetAppName gives an empty program name while
    // no Qt application instance exists.
    QApplication app(argc, argv);
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return 1;
    if (pApp->m_strAppName.IsEmpty())
        pApp->m_strAppName = AfxGetAppName();
    // Window titles are the templates' captions alone; the desktop file
    // name lets the desktop match the windows to the application's entry.
    QGuiApplication::setApplicationDisplayName(QString());
    QGuiApplication::setDesktopFileName(QString::fromUtf8(pApp->m_strAppName.GetString()));
    AfxInstallSessionEndHandlers();
    // InitInstance runs the program; FALSE means there is no loop to enter.
    if (pApp->InitInstance())
        return app.exec();
    return 0;
}
