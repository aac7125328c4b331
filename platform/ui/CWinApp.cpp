#include "platform/ui/CWinApp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/ui/Icon.h"
#include "platform/ui/SessionEnd.h"
#include "platform/ui/Shell.h"
#include "platform/ui/Translation.h"

namespace {

CWinApp* g_pApp = nullptr;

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

namespace {

// Qt's own texts (the buttons of message boxes, the calendar's navigation):
// in the program's language when it speaks another than English, else in
// the language of the system locale as before. A right-to-left language
// mirrors every window, and dates are written as its people write them.
void AfxLoadToolkitTranslations()
{
    // English asked for by VELMORA_LANGUAGE is English throughout.
    const char* chosen = std::getenv("VELMORA_LANGUAGE");
    if (!AfxTranslating() && chosen && *chosen)
        return;
    const QLocale locale = AfxTranslating() ? QLocale(QString::fromStdString(AfxLanguage())) : QLocale();
    auto* translator = new QTranslator(qApp);
    if (translator->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
    if (AfxTranslating()) {
        QLocale::setDefault(locale);
        if (AfxRightToLeftLanguage(AfxLanguage()))
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    }
}

// Without a display and no other platform asked for, the toolkit would abort
// with a message about its plug-ins; say plainly what is missing instead.
bool AfxHasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

}  // namespace

int AfxWinMain(int argc, char** argv)
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return 1;
    AfxStartTranslation();
    if (!AfxHasDisplay()) {
        // The application's name, else the program file's.
        const char* name = argc > 0 && argv[0] ? argv[0] : "This program";
        if (const char* slash = std::strrchr(name, '/'))
            name = slash + 1;
        if (!pApp->m_strAppName.IsEmpty())
            name = pApp->m_strAppName.GetString();
        const CString text = AfxArgs(AfxTr("CWinApp", "%1 needs a graphical desktop, and none was found (DISPLAY and "
                                                      "WAYLAND_DISPLAY are not set).\n"),
                                     {CString(name)});
        std::fputs(text.GetString(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    if (pApp->m_strAppName.IsEmpty())
        pApp->m_strAppName = AfxGetAppName();
    // Window titles are the templates' captions alone; the desktop file
    // name lets the desktop match the windows to the application's entry.
    QGuiApplication::setApplicationDisplayName(QString());
    const CString& strDesktopId = pApp->m_strDesktopId.IsEmpty() ? pApp->m_strAppName : pApp->m_strDesktopId;
    QGuiApplication::setDesktopFileName(QString::fromUtf8(strDesktopId.GetString()));
    if (!pApp->m_strVersion.IsEmpty())
        QCoreApplication::setApplicationVersion(QString::fromUtf8(pApp->m_strVersion.GetString()));
    if (HICON hIcon = AfxLoadIcon(pApp->m_nIconId))
        QApplication::setWindowIcon(AfxIconOf(hIcon));
    AfxLoadToolkitTranslations();
    AfxInstallSessionEndHandlers();
    // InitInstance runs the program; FALSE means there is no loop to enter.
    if (pApp->InitInstance())
        return app.exec();
    return 0;
}
