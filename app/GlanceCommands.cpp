// The diary at a glance in the window: the date dialog's marks of written
// days, the Statistics window and the On this day window. All of it reads
// the session's day index (kept by every edit), not the rows, except the
// look-ups of one day's entries.
#include <ctime>

#include "app/DiaryDlg.h"
#include "app/GlanceTexts.h"
#include "diary/stats/DiaryFigures.h"
#include "diary/stats/FiguresText.h"
#include "diary/stats/OnThisDay.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/GlanceWindows.h"
#include "platform/ui/Translation.h"

namespace {

// Bars for the last three years, month by month.
constexpr int kMonthsShown = 36;
// Rows counted between two events (a few milliseconds at most).
constexpr int kRowsPerSlice = 256;
// The date dialog counts what is left of the index before it opens only
// for a diary this small; a larger one opens without marks until the
// count between events is done.
constexpr int kCountAtOnce = 20000;

DayNumber Today()
{
    std::tm parts{};
    CTime::GetCurrentTime().GetLocalTm(&parts);
    return DayOfDate(parts.tm_year + 1900, static_cast<unsigned>(parts.tm_mon + 1), static_cast<unsigned>(parts.tm_mday))
        .value_or(0);
}

}  // namespace

void CDiaryDlg::SetUpGlance()
{
    // After Find, before the encryption items.
    if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
        CString strItem;
        strItem.LoadString(IDS_STATISTICS);
        pSysMenu->AppendMenu(MF_STRING, IDM_STATISTICS, strItem);
        strItem.LoadString(IDS_ON_THIS_DAY);
        pSysMenu->AppendMenu(MF_STRING, IDM_ON_THIS_DAY, strItem);
    }
}

void CDiaryDlg::StartCountingDays()
{
    // Between the user's events, so that the date dialog and Statistics
    // find the index whole and nothing waits for it.
    m_dayCount.Start([this] { return m_session.CountDaysSome(kRowsPerSlice); });
}

bool CDiaryDlg::OnGlanceCommand(UINT nCommand)
{
    switch (nCommand) {
    case IDM_STATISTICS: OnStatistics(); return true;
    case IDM_ON_THIS_DAY: OnOnThisDay(); return true;
    default: return false;
    }
}

CalendarDayMarks CDiaryDlg::WrittenDayMarks()
{
    if (!m_session.DaysReady() && m_list.GetItemCount() > kCountAtOnce)
        return {};
    const DayIndex& days = m_session.Days();
    const WordLevels levels = WorkOutLevels(days);
    // The dialog is modal: the index does not change while it is open.
    return [&days, levels](int nYear, int nMonth, int nDay) -> CalendarDayMark {
        const std::optional<DayNumber> day = DayOfDate(nYear, static_cast<unsigned>(nMonth), static_cast<unsigned>(nDay));
        const DayFigures figures = day ? days.Day(*day) : DayFigures{};
        if (figures.entries == 0)
            return {};
        return {levels.LevelOf(figures.words), DayFiguresTip(figures)};
    };
}

void CDiaryDlg::OnStatistics()
{
    if (!m_pStatistics) {
        m_pStatistics = std::make_unique<CFiguresWindow>(this, AfxTr("StatisticsWindow", "Statistics"));
        m_pStatistics->onActivateDay = [this](int nYear, int nMonth, int nDay) {
            if (const std::optional<DayNumber> day =
                    DayOfDate(nYear, static_cast<unsigned>(nMonth), static_cast<unsigned>(nDay)))
                SelectFirstOfDay(CString(FormatCalendarDay(*day)));
        };
        m_pStatistics->SetYear(DateOfDay(Today()).year);
    }
    ShowStatistics();
    m_pStatistics->Open();
}

void CDiaryDlg::ShowStatistics()
{
    const DayIndex& days = m_session.Days();
    const DayNumber today = Today();
    const DiaryFigures figures = WorkOutFigures(days, today);
    std::vector<CFiguresWindow::Figure> lines;
    for (const auto& [name, value] : FigureLinesShown(figures))
        lines.push_back({name, value});
    m_pStatistics->SetFigures(lines);
    std::vector<CFiguresWindow::Bar> bars;
    const MonthNumber last = MonthOfDay(today);
    for (MonthNumber month = last - kMonthsShown + 1; month <= last; ++month) {
        const auto found = figures.perMonth.find(month);
        const DayFigures written = found == figures.perMonth.end() ? DayFigures{} : found->second;
        bars.push_back({month % 12 == 0 ? CString(std::to_string(month / 12)) : CString(),
                        written.entries,
                        AfxArgs(AfxTr("CFiguresWindow", "%1: %2"), {CString(FormatMonth(month)), DayFiguresTip(written)})});
    }
    m_pStatistics->SetBars(AfxTr("StatisticsWindow", "Entries per month"), bars);
    const WordLevels levels = WorkOutLevels(days);
    m_pStatistics->dayOf = [&days, levels](int nYear, int nMonth, int nDay) -> CFiguresWindow::Day {
        const std::optional<DayNumber> day = DayOfDate(nYear, static_cast<unsigned>(nMonth), static_cast<unsigned>(nDay));
        const DayFigures written = day ? days.Day(*day) : DayFigures{};
        if (written.entries == 0)
            return {};
        return {levels.LevelOf(written.words), DayFiguresTip(written)};
    };
    m_pStatistics->RefreshYear();
}

void CDiaryDlg::OnOnThisDay()
{
    if (!m_pOnThisDay) {
        m_pOnThisDay = std::make_unique<CPickWindow>(this, AfxTr("OnThisDayWindow", "On this day"));
        m_pOnThisDay->onActivate = [this](int nRow) {
            m_list.SetSelectionMark(nRow);
            m_list.EnsureVisible(nRow, FALSE);
        };
    }
    ShowOnThisDay();
    m_pOnThisDay->Open();
}

void CDiaryDlg::ShowOnThisDay()
{
    const DayNumber today = Today();
    const RowEditor& rows = m_session.Editor();
    std::vector<std::pair<CString, int>> lines;
    const auto line = [&rows](int row, const CString& after) {
        CString text = CString(std::string(rows.CellText(row, 0)) + "  " + std::string(rows.CellText(row, 1)));
        if (!after.IsEmpty())
            text += "  " + after;
        return std::pair<CString, int>(text, row);
    };
    const std::vector<OnThisDayEntry> found = EntriesOnThisDay(rows, today);
    if (found.empty())
        lines.push_back({AfxTr("OnThisDayWindow", "Nothing was written on this day in earlier years."), -1});
    for (const OnThisDayEntry& entry : found)
        lines.push_back(line(entry.row, YearsAgoText(entry.yearsAgo)));
    const EarlierDays earlier = EarlierDaysOf(today);
    const std::pair<CString (*)(const CString&), DayNumber> ago[] = {
        {WeekAgoHeading, earlier.weekAgo}, {MonthAgoHeading, earlier.monthAgo}, {YearAgoHeading, earlier.yearAgo}};
    for (const auto& [heading, day] : ago) {
        const std::string date = FormatCalendarDay(day);
        lines.push_back({heading(CString(date)), -1});
        if (m_session.Days().Day(day).entries == 0)
            continue;
        for (int row = 0; row < rows.RowCount(); ++row) {
            if (rows.CellText(row, 0) == date)
                lines.push_back(line(row, ""));
        }
    }
    m_pOnThisDay->SetLines(lines);
}

void CDiaryDlg::RefreshGlance()
{
    if (m_pStatistics && m_pStatistics->IsOpen())
        ShowStatistics();
    if (m_pOnThisDay && m_pOnThisDay->IsOpen())
        ShowOnThisDay();
}

void CDiaryDlg::SelectFirstOfDay(const CString& strDate)
{
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (m_list.GetItemTextView(row, 0) == strDate.view()) {
            m_list.SetSelectionMark(row);
            m_list.EnsureVisible(row, FALSE);
            return;
        }
    }
}
