// CDateSelectDlg: "Date Selection", a month calendar and a Return button.
// However it ends, m_timeSelected holds local midnight of the selected day.
#pragma once

#include "platform/ui/CDialog.h"
#include "platform/ui/CMonthCalCtrl.h"
#include "platform/io/CTime.h"
#include "res/resource.h"

class CDateSelectDlg : public CDialog {
public:
    explicit CDateSelectDlg(CWnd* pParent = nullptr);
    ~CDateSelectDlg() override;

    enum { IDD = IDD_DATE_SELECT };

    CMonthCalCtrl m_calendar;
    CTime m_timeSelected;
    // The written days' marks (none when empty).
    CalendarDayMarks m_dayMarks;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnDestroy();

    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;
};
