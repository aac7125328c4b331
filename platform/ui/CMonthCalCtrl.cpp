#include "platform/ui/CMonthCalCtrl.h"

#include <map>

#include <QCalendarWidget>
#include <QTextCharFormat>

#include "platform/ui/ByteCodec.h"
#include "platform/ui/Contrast.h"

namespace {

// How far each level stands from the cell: from 3:1 up, so the least is
// seen and each level is a step further.
constexpr double kLevelContrast[] = {3.0, 4.0, 5.5, 7.5};

// Puts the marks on the days around the month shown, and takes them off
// again when another month is shown; lives with the calendar.
class DayMarker : public QObject {
public:
    DayMarker(QCalendarWidget* calendar, CalendarDayMarks marks)
        : QObject(calendar), m_calendar(calendar), m_marks(std::move(marks))
    {
        QObject::connect(calendar, &QCalendarWidget::currentPageChanged, this,
                         [this](int year, int month) { Mark(year, month); });
        Mark(calendar->yearShown(), calendar->monthShown());
    }

    void Mark(int year, int month)
    {
        for (const auto& [date, format] : m_unmarked)
            m_calendar->setDateTextFormat(date, format);
        m_unmarked.clear();
        const QPalette palette = m_calendar->palette();
        const QColor cell = palette.color(QPalette::Base);
        const QColor text = palette.color(QPalette::Text);
        // Green, halfway to the cell, taken towards the text colour until
        // it stands out enough.
        const QColor green(0x2E, 0xA0, 0x43);
        const QColor start = QColor::fromRgbF((green.redF() + cell.redF()) / 2, (green.greenF() + cell.greenF()) / 2,
                                              (green.blueF() + cell.blueF()) / 2);
        // The weeks shown reach into the months before and after.
        const QDate first(year, month, 1);
        for (QDate day = first.addDays(-14); day < first.addMonths(1).addDays(14); day = day.addDays(1)) {
            const CalendarDayMark mark = m_marks(day.year(), day.month(), day.day());
            if (mark.nLevel < 1)
                continue;
            const QTextCharFormat unmarked = m_calendar->dateTextFormat(day);
            m_unmarked.emplace(day, unmarked);
            QTextCharFormat marked = unmarked;
            const QColor fill = ReadableOn(start, cell, text, kLevelContrast[std::min(mark.nLevel, 4) - 1]);
            marked.setBackground(fill);
            QColor own = text;
            if (unmarked.hasProperty(QTextFormat::ForegroundBrush))
                own = unmarked.foreground().color();
            else if (const QTextCharFormat weekday =
                         m_calendar->weekdayTextFormat(static_cast<Qt::DayOfWeek>(day.dayOfWeek()));
                     weekday.hasProperty(QTextFormat::ForegroundBrush))
                own = weekday.foreground().color();
            const QColor ink =
                ContrastRatio(Qt::black, fill) >= ContrastRatio(Qt::white, fill) ? QColor(Qt::black) : QColor(Qt::white);
            marked.setForeground(ReadableOn(own, fill, ink));
            marked.setToolTip(BytesToQString(mark.strTip.view()));
            m_calendar->setDateTextFormat(day, marked);
        }
    }

private:
    QCalendarWidget* m_calendar;
    CalendarDayMarks m_marks;
    std::map<QDate, QTextCharFormat> m_unmarked;
};

}  // namespace

void CMonthCalCtrl::Attach(QWidget* pWidget, CWnd* pParent)
{
    CWnd::Attach(pWidget, pParent);
    m_pCalendar = pWidget ? pWidget->findChild<QCalendarWidget*>() : nullptr;
    if (!m_pCalendar)
        m_pCalendar = qobject_cast<QCalendarWidget*>(pWidget);
}

void CMonthCalCtrl::Detach()
{
    CWnd::Detach();
    m_pCalendar = nullptr;
}

void CMonthCalCtrl::SetDayMarks(CalendarDayMarks marks)
{
    if (m_pCalendar && marks)
        new DayMarker(m_pCalendar, std::move(marks));
}

BOOL CMonthCalCtrl::SetCurSel(const SYSTEMTIME& st)
{
    const QDate date(st.wYear, st.wMonth, st.wDay);
    if (!m_pCalendar || !date.isValid() || date < m_pCalendar->minimumDate() || date > m_pCalendar->maximumDate())
        return FALSE;
    m_pCalendar->setSelectedDate(date);
    // The page is a month of the calendar shown (Gregorian, Jalali, ...).
    const QCalendar::YearMonthDay page = m_pCalendar->calendar().partsFromDate(date);
    m_pCalendar->setCurrentPage(page.year, page.month);
    return TRUE;
}

BOOL CMonthCalCtrl::SetCurSel(const CTime& time)
{
    std::tm parts{};
    if (!time.GetLocalTm(&parts))
        return FALSE;
    SYSTEMTIME st;
    st.wYear = static_cast<WORD>(parts.tm_year + 1900);
    st.wMonth = static_cast<WORD>(parts.tm_mon + 1);
    st.wDay = static_cast<WORD>(parts.tm_mday);
    return SetCurSel(st);
}

BOOL CMonthCalCtrl::GetCurSel(SYSTEMTIME* pst) const
{
    if (!m_pCalendar)
        return FALSE;
    const QDate date = m_pCalendar->selectedDate();
    *pst = SYSTEMTIME{};
    pst->wYear = static_cast<WORD>(date.year());
    pst->wMonth = static_cast<WORD>(date.month());
    pst->wDay = static_cast<WORD>(date.day());
    pst->wDayOfWeek = static_cast<WORD>(date.dayOfWeek() % 7);
    return TRUE;
}

BOOL CMonthCalCtrl::GetCurSel(CTime& time) const
{
    SYSTEMTIME st;
    if (!GetCurSel(&st))
        return FALSE;
    time = CTime(st, -1);
    return TRUE;
}

void DDX_MonthCalCtrl(CDataExchange* pDX, int nIDC, CTime& value)
{
    CMonthCalCtrl calendar;
    calendar.Attach(pDX->m_pDlgWnd->FindControl(nIDC), pDX->m_pDlgWnd);
    if (pDX->m_bSaveAndValidate)
        calendar.GetCurSel(value);
    else
        calendar.SetCurSel(value);
}
