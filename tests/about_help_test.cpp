// The system menu's About item and box, Help and F1.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/HelpPage.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/ListView.h"
#include "OpenRecorder.h"
#include "TestSupport.h"

namespace {

const std::string kHelpPage = VELMORA_HELP_ADDRESS;

}  // namespace

class AboutHelpTest : public DiaryTest {};

// Close, then the program's items: About, Find, Statistics and On this
// day, then encryption (for a plain diary, Encrypt Diary).
TEST_F(AboutHelpTest, TheSystemMenuHoldsTheAboutItemFindAndEncryption)
{
    Open();
    CMenu* menu = dlg->GetSystemMenu(FALSE);
    ASSERT_NE(menu, nullptr);
    std::vector<std::pair<std::string, UINT>> items;
    for (int i = 0; i < menu->GetMenuItemCount(); ++i)
        items.emplace_back(menu->GetMenuItemText(i).str(), menu->GetMenuItemID(i));
    const std::vector<std::pair<std::string, UINT>> expected = {
        {"Close", SC_CLOSE},
        {"", 0},
        {"&About Velmora...", IDM_ABOUTBOX},
        {"&Find...\tCtrl+F", IDM_FIND},
        {"&Tags...", IDM_TAGS},
        {"&Statistics...", IDM_STATISTICS},
        {"&On this day...", IDM_ON_THIS_DAY},
        {"", 0},
        {"&Encrypt Diary...", IDM_ENCRYPT_DIARY},
    };
    EXPECT_EQ(items, expected);
}

TEST_F(AboutHelpTest, TheAboutBoxClosesEveryWayAndChangesNothing)
{
    Open();
    SetFields("2004-01-01", "title", "text");
    const std::vector<std::string> ways = {"OK", "Enter", "Escape", "close box"};
    for (const std::string& way : ways) {
        SCOPED_TRACE(way);
        bool seen = false;
        QTimer::singleShot(0, [&way, &seen] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), "About Velmora");
            bool version = false;
            for (QLabel* label : box->findChildren<QLabel*>())
                version = version || label->text() == "Velmora Version 1.0";
            EXPECT_TRUE(version);
            seen = true;
            QPushButton* ok = box->findChild<QPushButton*>();
            ASSERT_NE(ok, nullptr);
            if (way == "OK")
                ok->click();
            else if (way == "Enter")
                QTest::keyClick(box, Qt::Key_Return);
            else if (way == "Escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        // The About item as the menu sends it (any of the low four bits set).
        dlg->SendSysCommand(IDM_ABOUTBOX | 0x3, 0);
        EXPECT_TRUE(seen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(dlg->IsEnded());
    }
    EXPECT_EQ(Field(IDC_TITLE).str(), "title");
}

// Help and F1 open the first local help page that exists: the installed
// one (under the data folders), then the one of a build from source; the
// web address only when there is none.
TEST_F(AboutHelpTest, HelpButtonAndF1OpenTheFirstHelpPageThatExists)
{
    // Data folders of the test's own: no installed Velmora counts.
    const std::string userData = qEnvironmentVariable("XDG_DATA_HOME").toStdString();
    const QByteArray systemData = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", QByteArray::fromStdString(Path() + "/system-data"));
    const std::string installed = Path() + "/system-data/velmora/help.htm";
    const std::string personal = userData + "/velmora/help.htm";
    const std::string source = Path() + "/source/docs/help.htm";
    struct Case {
        const char* name;
        std::vector<std::string> pages;  // the help pages there are
        std::string opened;
    };
    const Case cases[] = {
        {"installed and from source", {installed, source}, installed},
        {"in the user's data folder too", {personal, installed, source}, personal},
        {"from source only", {source}, source},
        {"none", {}, kHelpPage},
    };
    Open();
    Show();
    dlg->m_list.InsertItem(0, "2004-01-01");
    SetFields("d", "t", "x");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& page : {installed, personal, source})
            QFile::remove(QString::fromStdString(page));
        for (const std::string& page : c.pages) {
            QDir().mkpath(QFileInfo(QString::fromStdString(page)).path());
            WriteBytes(page, "<html>help</html>");
        }
        SetSourceHelpPage(source);
        OpenRecorder opened;
        QTest::mouseClick(Control(IDC_HELP_BUTTON), Qt::LeftButton);
        // F1 is the application's Help command.
        QTest::keyClick(dlg->GetSafeWidget(), Qt::Key_F1);
        EXPECT_EQ(opened.Calls(2), (std::vector<std::string>{c.opened, c.opened}));
    }
    QFile::remove(QString::fromStdString(personal));
    SetSourceHelpPage(VELMORA_SOURCE_HELP);
    qputenv("XDG_DATA_DIRS", systemData);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Field(IDC_DATE).str() + Field(IDC_TITLE).str() + Field(IDC_TEXT).str(), "dtx");
    EXPECT_EQ(dlg->m_list.GetItemCount(), 1);
}

TEST_F(AboutHelpTest, ARightClickOnTheFreeAreaOpensTheSystemMenu)
{
    Open();
    Show();
    QWidget* window = dlg->GetSafeWidget();
    bool aboutShown = false;
    QTimer::singleShot(0, [&aboutShown] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* about = menu->actions().at(2);  // after Close and a separator
        EXPECT_EQ(about->text(), "&About Velmora...");
        WhenModalOpens([&aboutShown](QWidget* box) {
            aboutShown = box->windowTitle() == "About Velmora";
            QTest::keyClick(box, Qt::Key_Escape);
        });
        menu->close();
        about->trigger();
    });
    // A right click on the dialog itself, below the Entries field.
    const QPoint at = Control(IDC_ENTRIES)->geometry().bottomLeft() + QPoint(0, 40);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, window->mapToGlobal(at));
    QApplication::sendEvent(window, &event);
    QTRY_VERIFY(aboutShown);
    EXPECT_FALSE(dlg->IsEnded());
}

// A right click on the list is the list's: a row is selected as a left
// press selects it (its texts are not copied into the fields), a heading
// does nothing, and no menu opens. The system menu stays on the free area.
TEST_F(AboutHelpTest, ARightClickOnTheListOpensNoMenu)
{
    Open();
    for (const char* date : {"2004-01-03", "2004-01-02", "2004-01-01"})
        dlg->m_list.InsertItem(0, date);
    Show();
    SetFields("typed", "in the", "fields");
    // Any menu that opens is counted and closed (it would wait for input).
    int menus = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&menus] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ++menus;
            popup->close();
        }
    });
    poll.start(5);
    // Clicks as the window system gives them, which is where a right click
    // becomes a request for a context menu.
    QWidget* window = dlg->GetSafeWidget();
    auto rightClick = [window](QWidget* where, QPoint at) {
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, where->mapTo(window, at));
        Settle(50);
    };
    ListView* view = dlg->m_list.View();
    rightClick(view->viewport(), view->visualRect(view->model()->index(1, 1)).center());
    rightClick(view->header()->viewport(), QPoint(5, 5));
    rightClick(view->viewport(), QPoint(5, view->viewport()->height() - 3));  // below the rows
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(dlg->m_list.GetSelectionMark(), 1);
    EXPECT_EQ(Field(IDC_DATE).str() + " " + Field(IDC_TITLE).str() + " " + Field(IDC_TEXT).str(), "typed in the fields");

    // The free area of the window: the system menu.
    rightClick(window, Control(IDC_ENTRIES)->geometry().bottomLeft() + QPoint(0, 40));
    EXPECT_EQ(menus, 1);
    EXPECT_FALSE(dlg->IsEnded());
}

TEST_F(AboutHelpTest, ShiftF10AndTheMenuKeyOpenTheSystemMenuAtTheFocusedField)
{
    Open();
    Show();
    // Shortcuts reach only the active window.
    dlg->GetSafeWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg->GetSafeWidget()));
    for (const QKeySequence& keys : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        QWidget* field = Control(IDC_TITLE);
        field->setFocus();
        ASSERT_EQ(dlg->GetSafeWidget()->focusWidget(), field);
        QPoint shownAt;
        bool shown = false;
        // The menu opens in a loop of its own: look for it from a timer.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            poll.stop();
            shown = true;
            EXPECT_EQ(menu->actions().constLast()->text(), "&Encrypt Diary...");
            shownAt = menu->pos();
            menu->close();
        });
        poll.start(10);
        QTest::keySequence(field, keys);
        QTRY_VERIFY(shown);
        // At the field, not at the window's corner.
        const QPoint fieldAt = field->mapToGlobal(QPoint(0, 0));
        EXPECT_NEAR(shownAt.y(), fieldAt.y() + field->height() / 2, field->height()) << keys.toString().toStdString();
        EXPECT_FALSE(dlg->IsEnded());
    }
}

// When the desktop's opener finds no program for the page (xdg-open ends
// with an error, or there is no xdg-open), Help and Output's "Yes" say so in
// a box that names the page. The window does not wait for the opener.
TEST_F(AboutHelpTest, APageNoProgramOpensIsToldInABox)
{
    WriteBytes("ReportOutside.htm", "#DATA#");
    WriteBytes("ReportInside.htm", "#TITLE#");
    const std::string report = Path() + "/report.htm";
    SetSourceHelpPage("");
    const QByteArray path = qgetenv("PATH");
    struct Case {
        const char* name;
        int exitCode;  // of the stand-in; -1: no xdg-open on the PATH
        bool told;
    };
    const Case cases[] = {
        {"no program for the page", 3, true},
        {"the opener failed", 4, true},
        {"no opener at all", -1, true},
        {"opened", 0, false},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<OpenRecorder> opener;
        if (c.exitCode >= 0)
            opener = std::make_unique<OpenRecorder>(c.exitCode);
        else
            qputenv("PATH", QByteArray::fromStdString(Path() + "/no-programs-here"));
        for (const bool bHelp : {true, false}) {
            boxes.shown.clear();
            if (bHelp) {
                dlg->OnHelp();
            } else {
                boxes.Answer(IDYES);  // view the page
                dlg->OnOutput();
                ASSERT_EQ(boxes.shown.size(), 1u);
                boxes.shown.clear();
            }
            EXPECT_TRUE(boxes.shown.empty());  // not waited for
            if (!c.told) {
                EXPECT_EQ(opener->Calls(bHelp ? 1 : 2).size(), bHelp ? 1u : 2u);
                Settle(300);  // its end has been seen
                EXPECT_TRUE(boxes.shown.empty());
                continue;
            }
            for (int wait = 0; wait < 500 && boxes.shown.empty(); ++wait)
                QTest::qWait(10);
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_NE(boxes.shown[0].text.find("No program was found to open the page"), std::string::npos);
            EXPECT_NE(boxes.shown[0].text.find(bHelp ? kHelpPage : report), std::string::npos) << boxes.shown[0].text;
            EXPECT_EQ(boxes.shown[0].flags, MB_OK | MB_ICONEXCLAMATION);
        }
        qputenv("PATH", path);
    }
    SetSourceHelpPage(VELMORA_SOURCE_HELP);
    EXPECT_FALSE(dlg->IsEnded());
}
