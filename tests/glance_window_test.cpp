// The diary at a glance in the window: the system menu's Statistics and On
// this day, the year's map selecting a day's first row, the windows
// following edits, and the date dialog's marks of written days.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>
#include <QTimer>

#include "TestSupport.h"
#include "app/DiaryDlg.h"
#include "app/GlanceTexts.h"
#include "diary/stats/FiguresText.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/GlanceWindows.h"

namespace {

// Today is 2026-06-15 (the tests' clock).
const std::vector<std::vector<std::string>> kRows = {
    {"2026-06-14", "Yesterday", "one two three four five six seven eight"},  // 1 + 8 words
    {"2026-06-08", "A week ago", "short"},                                   // 3 + 1
    {"2025-06-15", "Last year", "Garden party"},                             // 2 + 2
    {"2026-06-14", "Yesterday again", "more"},                               // 2 + 1
    {"2024-06-15", "Two years", ""},                                         // 2
    {"someday", "Plans", "Buy milk"},                                        // 1 + 2
};

// Collects the text of every QLabel below the window, at any depth, since findChildren searches
// recursively; the order only matters in the failure message that prints the whole list.
std::vector<std::string> Labels(QWidget* window)
{
    std::vector<std::string> texts;
    for (QLabel* label : window->findChildren<QLabel*>())
        texts.push_back(label->text().toStdString());
    return texts;
}

bool Shows(QWidget* window, const std::string& text)
{
    // Matches a label's whole text exactly, so "6" does not match "16" or "6 entries".
    const std::vector<std::string> labels = Labels(window);
    return std::find(labels.begin(), labels.end(), text) != labels.end();
}

}  // namespace

// The diary file is written from kRows before Open, so each test starts with those six rows loaded
// and the main window visible.
class GlanceWindowTest : public DiaryTest {
protected:
    void SetUp() override
    {
        DiaryTest::SetUp();
        WriteBytes("vl.dat", DiaryBytes(kRows));
        Open();
        Show();
    }
};

// Traced from kRows: 6 entries, words 9+4+4+3+2+3 = 25, and the latest written day is 2026-06-14
// with the 13th empty, so the current streak is one day.
TEST_F(GlanceWindowTest, StatisticsShowsTheFiguresAndFollowsEdits)
{
    dlg->SendSysCommand(IDM_STATISTICS, 0);
    ASSERT_NE(dlg->StatisticsWindow(), nullptr);
    QWidget* window = dlg->StatisticsWindow()->Widget();
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(Shows(window, "6")) << ::testing::PrintToString(Labels(window));  // entries
    EXPECT_TRUE(Shows(window, "25"));                                             // words
    EXPECT_TRUE(Shows(window, "1 day (2026-06-14 to 2026-06-14)"));               // current streak
    // An Add reaches the open window.
    SetFields("2026-06-15", "Today", "three more words");
    dlg->OnAdd();
    EXPECT_TRUE(Shows(window, "7"));
    EXPECT_TRUE(Shows(window, "29"));
    EXPECT_TRUE(Shows(window, "2 days (2026-06-14 to 2026-06-15)"));
}

// In English the window's figures are the command line's lines, byte for
// byte (the window's texts go through the catalogue, the command line's not).
TEST_F(GlanceWindowTest, StatisticsInEnglishAreTheCommandLinesLines)
{
    const DayNumber june14 = *DayOfDate(2026, 6, 14);
    const DayNumber june15 = *DayOfDate(2026, 6, 15);
    // Default-constructed figures cover the case with no entries at all.
    DiaryFigures empty;
    DiaryFigures oneDay;  // one entry, a streak of one day, 1.0 words an entry
    oneDay.entries = oneDay.daysWritten = oneDay.words = 1;
    oneDay.firstDay = oneDay.lastDay = june14;
    oneDay.longest = oneDay.current = Streak{1, june14, june14};
    DiaryFigures twoDays;  // a fraction, no current streak
    twoDays.entries = 4;
    twoDays.entriesWithoutDate = 1;
    twoDays.daysWritten = 2;
    twoDays.words = 10;
    twoDays.firstDay = june14;
    twoDays.lastDay = june15;
    twoDays.longest = Streak{2, june14, june15};
    // For each set, every name and value that passes through the catalogue must come out identical
    // to the command line's text.
    for (const DiaryFigures& figures : {empty, oneDay, twoDays}) {
        const auto expected = FigureLines(figures);
        const auto shown = FigureLinesShown(figures);
        ASSERT_EQ(shown.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(shown[i].first.str(), expected[i].first);
            EXPECT_EQ(shown[i].second.str(), expected[i].second) << expected[i].first;
        }
    }
    dlg->SendSysCommand(IDM_STATISTICS, 0);
    ASSERT_NE(dlg->StatisticsWindow(), nullptr);
    QWidget* window = dlg->StatisticsWindow()->Widget();
    EXPECT_EQ(window->windowTitle().toStdString(), "Statistics");
    // The names come from the empty figures but are compared with a window built from kRows, so
    // the number and order of lines must not depend on the values.
    const auto names = FigureLines(empty);
    auto* grid = window->findChild<QGridLayout*>();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), static_cast<int>(names.size()));
    for (int row = 0; row < grid->rowCount(); ++row) {
        auto* name = qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget());
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text().toStdString(), names[static_cast<std::size_t>(row)].first);
    }
}

// 2026-06-14 is the date of rows 0 and 3, and the click picks the upper one; 2026-06-01 has no
// row, so the mark stays at 1 from the click before.
TEST_F(GlanceWindowTest, AClickOrEnterOnADayOfTheMapSelectsItsFirstRow)
{
    dlg->SendSysCommand(IDM_STATISTICS, 0);
    ASSERT_NE(dlg->StatisticsWindow(), nullptr);
    CFiguresWindow& statistics = *dlg->StatisticsWindow();
    EXPECT_EQ(statistics.GetYear(), 2026);
    QWidget* map = statistics.YearMap();
    ASSERT_NE(map, nullptr);
    auto* previousYear = statistics.Widget()->findChild<QAbstractButton*>("previousYear");
    ASSERT_NE(previousYear, nullptr);
    const struct {
        QDate day;
        int row;  // the selection mark afterwards
    } clicks[] = {
        {QDate(2026, 6, 14), 0},  // the first of the two rows of that day
        {QDate(2026, 6, 8), 1},
        {QDate(2026, 6, 1), 1},   // a day without entries leaves the selection
        {QDate(2025, 6, 15), 2},  // the year before, through its arrow
    };
    for (const auto& c : clicks) {
        // One click on the arrow suffices because the clicks are ordered so a new year is never
        // more than one year back.
        if (c.day.year() != statistics.GetYear())
            QTest::mouseClick(previousYear, Qt::LeftButton);
        ASSERT_EQ(statistics.GetYear(), c.day.year());
        // The click goes to the centre of the day's cell as the map reports it, in the map's own
        // coordinates.
        const QRect cell = statistics.DayCell(c.day.year(), c.day.month(), c.day.day());
        QTest::mouseClick(map, Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(dlg->m_list.GetSelectionMark(), c.row) << c.day.toString().toStdString();
    }
    // From the keyboard: a week on (Right) from 2025-06-15 is 2025-06-22,
    // nothing written; a week back (Left) is the 15th again.
    dlg->m_list.SetSelectionMark(4);
    map->setFocus();
    QTest::keyClick(map, Qt::Key_Right);
    QTest::keyClick(map, Qt::Key_Return);
    // Return on 2025-06-22, which has no entry, leaves the mark at 4.
    EXPECT_EQ(dlg->m_list.GetSelectionMark(), 4);
    QTest::keyClick(map, Qt::Key_Left);
    QTest::keyClick(map, Qt::Key_Enter);
    // Keypad Enter is accepted as Return is, and the 15th selects row 2.
    EXPECT_EQ(dlg->m_list.GetSelectionMark(), 2);
}

TEST_F(GlanceWindowTest, OnThisDayListsEarlierYearsAndAWeekAgoAndSelectsARow)
{
    dlg->SendSysCommand(IDM_ON_THIS_DAY, 0);
    ASSERT_NE(dlg->OnThisDayWindow(), nullptr);
    auto* list = dlg->OnThisDayWindow()->Widget()->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> lines;
    for (int i = 0; i < list->count(); ++i)
        lines.push_back(list->item(i)->text().toStdString());
    // Earlier years' entries for 06-15 come first, then a heading per interval followed by its
    // entries; "A month ago" has no entry under it.
    EXPECT_EQ(lines, (std::vector<std::string>{"2025-06-15  Last year  (1 year ago)",
                                               "2024-06-15  Two years  (2 years ago)", "A week ago (2026-06-08)",
                                               "2026-06-08  A week ago", "A month ago (2026-05-15)",
                                               "A year ago (2025-06-15)", "2025-06-15  Last year"}));
    // The item is activated by emitting the signal directly; item 1 is the 2024-06-15 entry, which
    // is row 4 of the diary.
    list->setCurrentRow(1);
    emit list->itemActivated(list->item(1));
    EXPECT_EQ(dlg->m_list.GetSelectionMark(), 4);
    // A heading selects nothing.
    emit list->itemActivated(list->item(2));
    EXPECT_EQ(dlg->m_list.GetSelectionMark(), 4);
}

// The checks run once with the application's palette and once with a dark one, so the marks must
// stay readable on either background.
TEST_F(GlanceWindowTest, TheDateDialogMarksWrittenDaysWithTheirFiguresInEveryPalette)
{
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    for (const QPalette& palette : {original, dark}) {
        QApplication::setPalette(palette);
        // The zero-delay timer is queued before OnSelect opens the modal dialog, so it fires
        // inside the dialog's own event loop, inspects it, and closes it with Escape.
        QTimer::singleShot(0, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto* calendar = dialog->findChild<QCalendarWidget*>();
            ASSERT_NE(calendar, nullptr);
            auto* view = calendar->findChild<QTableView*>();
            ASSERT_NE(view, nullptr);
            // The tooltip of a day, as the calendar's view gives it.
            const auto tip = [view](const QDate& day) {
                QAbstractItemModel* model = view->model();
                for (int row = 0; row < model->rowCount(); ++row)
                    for (int column = 0; column < model->columnCount(); ++column) {
                        const QModelIndex index = model->index(row, column);
                        if (model->data(index).toInt() == day.day() && row > 0 &&
                            (row < 3 || day.day() > 7) && (row > 3 || day.day() < 22))
                            return model->data(index, Qt::ToolTipRole).toString().toStdString();
                    }
                return std::string("(no cell)");
            };
            // 2026-06-14 has rows 0 and 3: 1+8 and 2+1 words give 12; 2026-06-08 has 3+1 = 4
            // words.
            EXPECT_EQ(tip(QDate(2026, 6, 14)), "2 entries, 12 words");
            EXPECT_EQ(tip(QDate(2026, 6, 8)), "1 entry, 4 words");
            EXPECT_EQ(tip(QDate(2026, 6, 9)), "");
            const QColor base = calendar->palette().color(QPalette::Base);
            for (const QDate& day : {QDate(2026, 6, 14), QDate(2026, 6, 8)}) {
                const QTextCharFormat mark = calendar->dateTextFormat(day);
                ASSERT_EQ(mark.background().style(), Qt::SolidPattern);
                // A mark must stand out from the base by a ratio of at least 3.0, and its text
                // from the mark by at least 4.5.
                EXPECT_GE(ContrastRatio(mark.background().color(), base), 3.0) << base.name().toStdString();
                EXPECT_GE(ContrastRatio(mark.foreground().color(), mark.background().color()), 4.5);
            }
            // Of two written days, the one with more words is the darker level.
            EXPECT_GT(ContrastRatio(calendar->dateTextFormat(QDate(2026, 6, 14)).background().color(), base),
                      ContrastRatio(calendar->dateTextFormat(QDate(2026, 6, 8)).background().color(), base));
            // Today keeps its mark; a day without entries has none.
            EXPECT_EQ(calendar->dateTextFormat(TestToday()).fontWeight(), QFont::Bold);
            EXPECT_EQ(calendar->dateTextFormat(QDate(2026, 6, 9)).background().style(), Qt::NoBrush);
            QTest::keyClick(calendar, Qt::Key_Escape);
        });
        dlg->OnSelect();
        // After Escape, the date field holds the test clock's today.
        EXPECT_EQ(Field(IDC_DATE).str(), "2026-06-15");
    }
    // The palette is put back so later tests see the original one.
    QApplication::setPalette(original);
}
