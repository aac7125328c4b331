// CMonthCalCtrl: a month calendar in which one day can be selected; today is
// marked and offered by a link at its foot; no week numbers.
#pragma once

#include <functional>

#include "platform/io/CString.h"
#include "platform/io/CTime.h"
#include "platform/ui/CWnd.h"

class QCalendarWidget;

// A mark on a day: a level from 1 (least) to 4 (most), 0 for none, and
// what its tooltip says.
struct CalendarDayMark {
    int nLevel = 0;
    CString strTip;
};
using CalendarDayMarks = std::function<CalendarDayMark(int nYear, int nMonth, int nDay)>;

class CMonthCalCtrl : public CWnd {
public:
    // Marks the days shown (asked again whenever another month is shown):
    // a background a level darker for each level, each at least 3:1 against
    // the calendar's cell, light or dark, the day's own colour kept
    // readable on it.
    void SetDayMarks(CalendarDayMarks marks);

    // Selects (and shows) the local day of `time`.
    BOOL SetCurSel(const CTime& time);
    BOOL SetCurSel(const SYSTEMTIME& st);
    // The selected day; the time of day is zero.
    BOOL GetCurSel(SYSTEMTIME* pst) const;
    // The selected day at local midnight.
    BOOL GetCurSel(CTime& time) const;

    void Attach(QWidget* pWidget, CWnd* pParent) override;
    void Detach() override;

private:
    QCalendarWidget* m_pCalendar = nullptr;
};
