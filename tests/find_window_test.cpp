// Find in the window: Ctrl+F, the system menu, typing, Next and Previous,
// F3, Escape, the count, the marks in the list, and that nothing of the
// diary changes.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/EntryFinder.h"
#include "platform/ui/ListView.h"
#include "TestSupport.h"

namespace {

// Top row first; "garden" is in rows 0, 2 and 3, in three cases.
const std::vector<std::vector<std::string>> kRows = {
    {"2021-01-01", "Garden", "planted roses"},
    {"2021-01-02", "Train", "to Zürich"},
    {"2021-01-03", "Letter", "from the garden club"},
    {"2021-01-04", "Café", "coffee in the GARDEN"},
    {"2021-01-05", "Rain", "nothing"},
};

}  // namespace

class FindWindowTest : public DiaryTest {
protected:
    void SetUp() override
    {
        DiaryTest::SetUp();
        WriteBytes("vl.dat", DiaryBytes(kRows));
        m_diary = ReadBytes("vl.dat");
        Open();
        Show();
        Activate(dlg->GetSafeWidget());
    }

    static void Activate(QWidget* window)
    {
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Ctrl+F from the control that has the focus in the main window.
    void PressCtrlF()
    {
        QTest::keyClick(dlg->GetSafeWidget()->focusWidget(), Qt::Key_F, Qt::ControlModifier);
        ASSERT_NE(FindWindow(), nullptr);
        QTRY_VERIFY(FindWindow()->isVisible());
    }

    QWidget* FindWindow() const { return dlg->Finder().Window().Widget(); }
    QLineEdit* SearchField() const { return FindWindow()->findChild<QLineEdit*>(); }
    QPushButton* Button(const char* text) const
    {
        for (QPushButton* button : FindWindow()->findChildren<QPushButton*>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }
    std::string Status() const { return dlg->Finder().Window().GetStatus().str(); }
    int Mark() const { return dlg->m_list.GetSelectionMark(); }
    std::vector<int> ShownSelected() const
    {
        std::vector<int> rows;
        for (const QModelIndex& index : dlg->m_list.View()->selectionModel()->selectedRows())
            rows.push_back(index.row());
        return rows;
    }
    std::string Fields() const { return Field(IDC_DATE).str() + "|" + Field(IDC_TITLE).str() + "|" + Field(IDC_TEXT).str(); }
    // The status once the count is done.
    std::string Counted()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return Status() != "Searching..."; }, 5000));
        return Status();
    }

    std::string m_diary;
};

TEST_F(FindWindowTest, TypingSelectsTheFirstMatchFromTheSelectedRowAsTheKeyboardWould)
{
    ClickRow(1);
    dlg->ClearFields();
    Control(IDC_TITLE)->setFocus();
    PressCtrlF();
    QTRY_VERIFY(SearchField()->hasFocus());

    QTest::keyClicks(SearchField(), "gard");
    EXPECT_EQ(Mark(), 2);  // at or below the selected row, not the top one
    EXPECT_EQ(ShownSelected(), std::vector<int>{2});
    EXPECT_EQ(Fields(), "||");  // not copied, as for a keyboard move
    EXPECT_EQ(Counted(), "2 of 3 entries");
    QTest::keyClicks(SearchField(), "en \"club\"");
    EXPECT_EQ(Mark(), 2);
    EXPECT_EQ(Counted(), "1 of 1 entry");
    EXPECT_FALSE(Exists("vl.dat.journal"));

    // Update and Remove act on the row found.
    SetFields("2021-01-03", "Letter", "changed");
    dlg->OnUpdate();
    EXPECT_EQ(Rows()[2], "2021-01-03|Letter|changed");
    QTest::keyClick(SearchField(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(SearchField(), "rain");
    EXPECT_EQ(Mark(), 4);  // "Train" in row 1 has it too, but lies above
    dlg->OnRemove();
    EXPECT_EQ(dlg->m_list.GetItemCount(), 4);
    EXPECT_EQ(Rows().back(), "2021-01-04|Café|coffee in the GARDEN");
}

TEST_F(FindWindowTest, NextAndPreviousWrapRoundFromEveryKey)
{
    PressCtrlF();
    QTest::keyClicks(SearchField(), "garden");
    EXPECT_EQ(Mark(), 0);  // nothing selected: from the top
    EXPECT_EQ(Counted(), "1 of 3 entries");

    struct Step {
        const char* how;
        std::function<void()> press;
        int row;
        const char* status;
    };
    QWidget* list = Control(IDC_LIST);
    const Step steps[] = {
        {"Next", [&] { Button("&Next")->click(); }, 2, "2 of 3 entries"},
        {"Enter", [&] { QTest::keyClick(SearchField(), Qt::Key_Return); }, 3, "3 of 3 entries"},
        {"F3 in the find window", [&] { QTest::keyClick(SearchField(), Qt::Key_F3); }, 0, "1 of 3 entries"},
        {"Previous", [&] { Button("&Previous")->click(); }, 3, "3 of 3 entries"},
        {"Shift+Enter", [&] { QTest::keyClick(SearchField(), Qt::Key_Return, Qt::ShiftModifier); }, 2, "2 of 3 entries"},
        {"F3 in the list", [&] { Activate(dlg->GetSafeWidget()); list->setFocus(); QTest::keyClick(list, Qt::Key_F3); }, 3, "3 of 3 entries"},
        {"F3 again", [&] { QTest::keyClick(list, Qt::Key_F3); }, 0, "1 of 3 entries"},
        {"Shift+F3 in the list", [&] { QTest::keyClick(list, Qt::Key_F3, Qt::ShiftModifier); }, 3, "3 of 3 entries"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.how);
        step.press();
        EXPECT_EQ(Mark(), step.row);
        EXPECT_EQ(ShownSelected(), std::vector<int>{step.row});
        EXPECT_EQ(Status(), step.status);
    }
    EXPECT_EQ(Fields(), "||");
    // A row the user picks that does not match: Next goes on from it.
    ClickRow(1);
    QTRY_COMPARE(Status(), std::string("3 entries match"));
    Button("&Next")->click();
    EXPECT_EQ(Mark(), 2);
}

TEST_F(FindWindowTest, TheRowFoundIsScrolledIntoView)
{
    for (int i = 0; i < 300; ++i) {
        SetFields("2020-01-01", "Row " + std::to_string(i), "");
        dlg->OnAdd();
    }
    PressCtrlF();
    QTest::keyClicks(SearchField(), "roses");  // the bottom row
    ASSERT_EQ(Mark(), 300);
    ListView* view = dlg->m_list.View();
    QApplication::processEvents();
    EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(view->model()->index(300, 0)).center()));
}

TEST_F(FindWindowTest, EscapeAndTheCloseBoxGiveTheFocusBack)
{
    for (const int control : {IDC_TEXT, IDC_LIST}) {
        for (const bool closeBox : {false, true}) {
            SCOPED_TRACE(std::to_string(control) + (closeBox ? " close box" : " Escape"));
            Activate(dlg->GetSafeWidget());
            Control(control)->setFocus();
            PressCtrlF();
            QTest::keyClicks(SearchField(), "x");
            if (closeBox)
                FindWindow()->close();
            else
                QTest::keyClick(SearchField(), Qt::Key_Escape);
            EXPECT_FALSE(FindWindow()->isVisible());
            QTRY_VERIFY(Control(control)->hasFocus());
            EXPECT_FALSE(dlg->IsEnded());  // Escape went no further than the find window
            SearchField()->clear();
        }
    }
}

TEST_F(FindWindowTest, TheSystemMenusItemOpensItAndCtrlFSelectsWhatWasTyped)
{
    dlg->SendSysCommand(IDM_FIND, 0);
    ASSERT_NE(FindWindow(), nullptr);
    EXPECT_TRUE(FindWindow()->isVisible());
    QTest::keyClicks(SearchField(), "garden");
    EXPECT_EQ(Mark(), 0);
    QTest::keyClick(SearchField(), Qt::Key_Escape);
    // F3 with the window closed goes on with what was typed.
    Activate(dlg->GetSafeWidget());
    Control(IDC_LIST)->setFocus();
    QTest::keyClick(Control(IDC_LIST), Qt::Key_F3);
    EXPECT_EQ(Mark(), 2);
    EXPECT_FALSE(FindWindow()->isVisible());
    PressCtrlF();
    EXPECT_EQ(SearchField()->selectedText(), "garden");
}

TEST_F(FindWindowTest, MatchCaseAndNoMatch)
{
    PressCtrlF();
    auto* matchCase = FindWindow()->findChild<QCheckBox*>();
    ASSERT_NE(matchCase, nullptr);
    QTest::keyClicks(SearchField(), "GARDEN");
    EXPECT_EQ(Mark(), 0);
    matchCase->setChecked(true);  // from row 0 down: only row 3 has it in capitals
    EXPECT_EQ(Mark(), 3);
    EXPECT_EQ(Counted(), "1 of 1 entry");
    QTest::keyClicks(SearchField(), "S");
    EXPECT_EQ(Counted(), "No entries match");
    EXPECT_EQ(Mark(), 3);  // the selection stays
    Button("&Next")->click();
    EXPECT_EQ(Mark(), 3);
}

TEST_F(FindWindowTest, TheCountFollowsChangesToTheList)
{
    PressCtrlF();
    QTest::keyClicks(SearchField(), "roses");
    EXPECT_EQ(Counted(), "1 of 1 entry");
    SetFields("2021-02-01", "More roses", "");
    dlg->OnAdd();  // on top: the found row moves down with its mark
    EXPECT_EQ(Mark(), 1);
    QTRY_COMPARE(Status(), std::string("2 of 2 entries"));
    dlg->OnRemove();
    QTRY_COMPARE(Status(), std::string("1 entry matches"));
    EXPECT_EQ(Mark(), -1);  // the removed row took the mark with it
}

TEST_F(FindWindowTest, MatchesAreMarkedInTheCells)
{
    auto markPixels = [this] {
        QApplication::processEvents();
        const QImage image = dlg->m_list.View()->viewport()->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(0xFF, 0xD5, 0x4F);
        }
        return count;
    };
    EXPECT_EQ(markPixels(), 0);
    PressCtrlF();
    QTest::keyClicks(SearchField(), "roses");
    EXPECT_GT(markPixels(), 0);
    QTest::keyClick(SearchField(), Qt::Key_Escape);
    EXPECT_EQ(markPixels(), 0);  // closed: no marks
}

TEST_F(FindWindowTest, NothingOfTheDiaryChanges)
{
    const std::vector<std::string> before = Rows();
    const std::vector<std::string> files = FolderEntries();
    PressCtrlF();
    for (const char* query : {"g", "ga", "garden", "\"the garden\"", "zurich", "nothing at all"}) {
        SearchField()->setText(query);
        Button("&Next")->click();
        Button("&Previous")->click();
        Counted();
    }
    QTest::keyClick(SearchField(), Qt::Key_Escape);
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(FolderEntries(), files);  // no journal
    Close();
    EXPECT_EQ(ReadBytes("vl.dat"), m_diary);
    EXPECT_TRUE(boxes.shown.empty());
}

// Wherever the main window stands, the find window first shows on the
// screen and covers none of the main window's buttons and fields: beside
// the window, or over the list when the window fills the screen.
TEST_F(FindWindowTest, ItCoversNoButtonOrField)
{
    const QRect area = dlg->GetSafeWidget()->screen()->availableGeometry();
    const struct Case {
        const char* name;
        double x, y;  // where the window's room left on the screen puts it: 0 left or top, 1 right or bottom
        bool fill;
    } cases[] = {
        {"top left", 0, 0, false},
        {"top right", 1, 0, false},
        {"bottom left", 0, 1, false},
        {"bottom right", 1, 1, false},
        {"middle", 0.5, 0.5, false},
        {"filling the screen", 0, 0, true},
    };
    auto global = [](const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dlg.reset();
        Open();
        QWidget* window = dlg->GetSafeWidget();
        Show();
        const QRect frame = window->frameGeometry();
        if (c.fill)
            window->setGeometry(area.marginsRemoved(QMargins(window->x() - frame.x(), window->y() - frame.y(),
                                                             frame.right() - window->geometry().right(),
                                                             frame.bottom() - window->geometry().bottom())));
        else
            window->move(area.x() + static_cast<int>(c.x * (area.width() - frame.width())),
                         area.y() + static_cast<int>(c.y * (area.height() - frame.height())));
        Activate(window);
        PressCtrlF();
        const QRect find = FindWindow()->frameGeometry();
        EXPECT_TRUE(area.contains(find));
        std::vector<QWidget*> covered;
        for (QWidget* button : window->findChildren<QPushButton*>()) {
            if (button->window() == window)  // not the find window's own
                covered.push_back(button);
        }
        for (const int field : {IDC_DATE, IDC_TITLE, IDC_TEXT})
            covered.push_back(Control(field));
        ASSERT_GE(covered.size(), 10u);
        for (QWidget* control : covered) {
            SCOPED_TRACE(control->accessibleName().toStdString() + " " +
                         (qobject_cast<QPushButton*>(control) ? static_cast<QPushButton*>(control)->text().toStdString() : ""));
            EXPECT_FALSE(find.intersects(global(control)));
        }
        if (!c.fill) {
            EXPECT_FALSE(find.intersects(window->frameGeometry()));
        }
        QTest::keyClick(SearchField(), Qt::Key_Escape);
    }
}
