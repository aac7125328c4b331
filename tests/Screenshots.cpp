// Takes pictures of the real windows in the language the environment asks
// for (VELMORA_LANGUAGE=de ...), for the documentation and for a look at
// long translations: the main window with a few entries, the date dialog
// and a box. Run on a display (xvfb-run -a); writes PREFIX-main.png,
// PREFIX-date.png and PREFIX-box.png.
#include <cstdio>
#include <string>

#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "app/DiaryDlg.h"
#include "platform/ui/CWinApp.h"

namespace {

std::string g_prefix;

// Saves the modal window that opens next, then closes it with Escape.
void ShootNextModal(const std::string& name)
{
    QTimer::singleShot(400, [name] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->grab().save(QString::fromStdString(g_prefix + "-" + name + ".png"));
            modal->close();
        }
    });
}

class ScreenshotApp : public CWinApp {
public:
    ScreenshotApp() : CWinApp("velmora") {}
    BOOL InitInstance() override
    {
        CDiaryDlg dlg;
        m_pMainWnd = &dlg;
        dlg.Create();
        QWidget* window = dlg.GetSafeWidget();
        window->show();
        const char* const entries[][3] = {{"2026-12-10", "Snow", "The first snow."},
                                          {"2026-12-12", "日記 · يوميات · Tagebuch", "Σ ∞ ✓"}};
        for (const auto& entry : entries) {
            dlg.m_strDate = entry[0];
            dlg.m_strTitle = entry[1];
            dlg.m_strText = entry[2];
            dlg.UpdateData(FALSE);
            dlg.OnAdd();
        }
        dlg.m_strDate = "2026-12-13";
        dlg.m_strTitle = "";
        dlg.m_strText = "";
        dlg.UpdateData(FALSE);
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
        window->grab().save(QString::fromStdString(g_prefix + "-main.png"));
        ShootNextModal("date");
        dlg.OnSelect();
        dlg.m_strDate = "";
        dlg.UpdateData(FALSE);
        ShootNextModal("box");
        dlg.OnAdd();
        dlg.DestroyWindow();
        m_pMainWnd = nullptr;
        return FALSE;
    }
};

ScreenshotApp theApp;

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: velmora_screenshots PREFIX (run in an empty folder, on a display)\n");
        return 2;
    }
    g_prefix = argv[1];
    return AfxWinMain(argc - 1, argv + 1);
}
