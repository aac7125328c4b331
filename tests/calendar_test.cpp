// The date dialog in the Persian (Jalali) and Islamic civil calendars:
// every day chosen by its place in the calendar shown gives the Gregorian
// date text of that day, and the pages are the calendar's own months.
#include <cstdlib>

#include <QApplication>
#include <QCalendar>
#include <QCalendarWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/ui/CalendarChoice.h"
#include "platform/ui/Translation.h"
#include "TestSupport.h"

class CalendarTest : public DiaryTest {
protected:
    void TearDown() override
    {
        ::unsetenv("VELMORA_CALENDAR");
        AfxLoadLanguage("");
        DiaryTest::TearDown();
    }

    // Runs Select; inside the dialog, notes the calendar and the page shown
    // once `day` is selected, and returns with Enter.
    std::string Select(const QDate& day, QCalendar* shown, QCalendar::YearMonthDay* page)
    {
        QTimer::singleShot(0, [day, shown, page] {
            QWidget* dialog = QApplication::activeModalWidget();
            auto* calendar = dialog ? dialog->findChild<QCalendarWidget*>() : nullptr;
            ASSERT_NE(calendar, nullptr);
            calendar->setSelectedDate(day);
            *shown = calendar->calendar();
            *page = QCalendar::YearMonthDay(calendar->yearShown(), calendar->monthShown(), 1);
            QTest::keyClick(calendar, Qt::Key_Return);
        });
        dlg->OnSelect();
        return Field(IDC_DATE).str();
    }
};

// Every day of three years of each calendar, chosen by its year, month and
// day there: the text written is the Gregorian date, one day on from the
// day before, and the dialog showed that calendar's month of the day.
TEST_F(CalendarTest, EveryDayOfSeveralYearsRoundTripsToItsGregorianDate)
{
    struct Case {
        const char* name;
        QCalendar::System system;
        int firstYear;
    };
    const Case cases[] = {
        {"jalali", QCalendar::System::Jalali, 1402},
        {"islamic-civil", QCalendar::System::IslamicCivil, 1445},
    };
    Open();
    for (const Case& c : cases) {
        ::setenv("VELMORA_CALENDAR", c.name, 1);
        const QCalendar calendar(c.system);
        QDate previous;
        int days = 0;
        for (int year = c.firstYear; year < c.firstYear + 3; ++year) {
            for (int month = 1; month <= calendar.monthsInYear(year); ++month) {
                for (int day = 1; day <= calendar.daysInMonth(month, year); ++day) {
                    const QDate chosen = calendar.dateFromParts(year, month, day);
                    ASSERT_TRUE(chosen.isValid());
                    QCalendar shown;
                    QCalendar::YearMonthDay page;
                    const std::string text = Select(chosen, &shown, &page);
                    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                                 std::to_string(day));
                    EXPECT_EQ(shown.name(), calendar.name());
                    EXPECT_EQ(page.year, year);
                    EXPECT_EQ(page.month, month);
                    const QDate written = QDate::fromString(QString::fromStdString(text), QStringLiteral("yyyy-MM-dd"));
                    ASSERT_TRUE(written.isValid()) << text;
                    EXPECT_EQ(text, chosen.toString(QStringLiteral("yyyy-MM-dd")).toStdString());
                    if (previous.isValid()) {
                        EXPECT_EQ(previous.daysTo(written), 1);
                    }
                    previous = written;
                    ++days;
                }
            }
        }
        EXPECT_GT(days, 3 * 353);
    }
}

// Which calendar is shown: the one asked for, Jalali where Velmora speaks
// Persian, else the Gregorian; an unknown name is told and shows the
// Gregorian one.
TEST_F(CalendarTest, TheCalendarFollowsTheChoiceAndTheLanguage)
{
    struct Case {
        const char* variable;
        const char* language;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, "", "Gregorian"},
        {nullptr, "fa", "Jalali"},
        {nullptr, "ar", "Gregorian"},
        {"gregorian", "fa", "Gregorian"},
        {"islamic-civil", "", "Islamic Civil"},
        {"jalali", "de", "Jalali"},
        {"mayan", "", "Gregorian"},
    };
    for (const Case& c : cases) {
        if (c.variable)
            ::setenv("VELMORA_CALENDAR", c.variable, 1);
        else
            ::unsetenv("VELMORA_CALENDAR");
        AfxLoadLanguage(c.language);
        EXPECT_EQ(AfxDisplayCalendar().name().toStdString(), c.expected)
            << (c.variable ? c.variable : "-") << " " << c.language;
    }
}
