// Two small modeless windows of an owner for looking at its data at a
// glance: one of figures, bars and a year's map of days (a column a week,
// a row a weekday, each day a cell of one of four levels), and one of
// lines to pick from. They only show what the owner gives them and report
// what the user does.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/io/CString.h"

class CWnd;
class QRect;
class QWidget;

class CFiguresWindow {
public:
    struct Figure {
        CString strName;
        CString strValue;
    };
    struct Bar {
        CString strLabel;  // under the bar, when there is room
        long long nValue = 0;
        CString strTip;
    };
    struct Day {
        int nLevel = 0;  // 0: nothing written, 1..4
        CString strTip;
    };

    CFiguresWindow(CWnd* pOwner, const CString& strTitle);
    ~CFiguresWindow();
    CFiguresWindow(const CFiguresWindow&) = delete;
    CFiguresWindow& operator=(const CFiguresWindow&) = delete;

    void Open();  // shown (made the first time) and raised
    void Close();
    BOOL IsOpen() const;

    void SetFigures(const std::vector<Figure>& figures);
    void SetBars(const CString& strCaption, const std::vector<Bar>& bars);
    // The year the map shows; the cells are asked for again.
    void SetYear(int nYear);
    int GetYear() const;
    // Asks every cell of the year shown again.
    void RefreshYear();

    std::function<Day(int nYear, int nMonth, int nDay)> dayOf;
    // A click, or Enter, on a day.
    std::function<void(int nYear, int nMonth, int nDay)> onActivateDay;

    QWidget* Widget() const;  // once made (for tests)
    // The map of the year and where a day of the year shown lies in it
    // (for tests).
    QWidget* YearMap() const;
    QRect DayCell(int nYear, int nMonth, int nDay) const;

private:
    struct Impl;
    CWnd* m_pOwner;
    CString m_strTitle;
    std::unique_ptr<Impl> m_pImpl;
};

class CPickWindow {
public:
    CPickWindow(CWnd* pOwner, const CString& strTitle);
    ~CPickWindow();
    CPickWindow(const CPickWindow&) = delete;
    CPickWindow& operator=(const CPickWindow&) = delete;

    void Open();
    void Close();
    BOOL IsOpen() const;

    // Lines with their numbers (a number below 0: a line that cannot be
    // picked, such as a heading).
    void SetLines(const std::vector<std::pair<CString, int>>& lines);
    std::function<void(int nLine)> onActivate;

    QWidget* Widget() const;

private:
    struct Impl;
    CWnd* m_pOwner;
    CString m_strTitle;
    std::unique_ptr<Impl> m_pImpl;
};
