#include "app/GlanceTexts.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include <QLocale>
#include <QString>

#include "diary/stats/FiguresText.h"
#include "platform/ui/Translation.h"

namespace {

// A diary's counts stay far below what an int holds (vl.dat would be
// gigabytes); the catalogue's plurals take an int.
int PluralCount(long long n)
{
    return static_cast<int>(std::min<long long>(n, INT_MAX));
}

CString Number(long long n)
{
    return CString(std::to_string(n));
}

CString None()
{
    return AfxTr("StatisticsWindow", "none");
}

CString DayText(DayNumber day)
{
    return CString(FormatCalendarDay(day));
}

CString StreakShown(const std::optional<Streak>& streak)
{
    if (!streak)
        return None();
    return AfxArgs(AfxTr("StatisticsWindow", "%n days (%1 to %2)", "%n day (%1 to %2)", PluralCount(streak->days)),
                   {DayText(streak->from), DayText(streak->to)});
}

// One decimal, with the decimal sign of the language shown (English keeps
// the command line's point whatever the locale).
CString PerEntry(const DiaryFigures& figures)
{
    if (figures.entries <= 0)
        return "-";
    const double perEntry = static_cast<double>(figures.words) / static_cast<double>(figures.entries);
    if (AfxTranslating())
        return CString(QLocale(QString::fromStdString(AfxLanguage())).toString(perEntry, 'f', 1).toStdString());
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", perEntry);
    return text;
}

}  // namespace

CString DayFiguresTip(const DayFigures& figures)
{
    return AfxArgs(AfxTr("DayFigures", "%1, %2"),
                   {AfxTr("DayFigures", "%n entries", "%n entry", PluralCount(figures.entries)),
                    AfxTr("DayFigures", "%n words", "%n word", PluralCount(figures.words))});
}

std::vector<std::pair<CString, CString>> FigureLinesShown(const DiaryFigures& figures)
{
    return {
        {AfxTr("StatisticsWindow", "Entries:"), Number(figures.entries)},
        {AfxTr("StatisticsWindow", "Entries without a calendar date:"), Number(figures.entriesWithoutDate)},
        {AfxTr("StatisticsWindow", "Days written:"), Number(figures.daysWritten)},
        {AfxTr("StatisticsWindow", "Words:"), Number(figures.words)},
        {AfxTr("StatisticsWindow", "Words per entry:"), PerEntry(figures)},
        {AfxTr("StatisticsWindow", "First date:"), figures.firstDay ? DayText(*figures.firstDay) : None()},
        {AfxTr("StatisticsWindow", "Last date:"), figures.lastDay ? DayText(*figures.lastDay) : None()},
        {AfxTr("StatisticsWindow", "Longest streak:"), StreakShown(figures.longest)},
        {AfxTr("StatisticsWindow", "Current streak:"), StreakShown(figures.current)},
    };
}

CString YearsAgoText(int nYearsAgo)
{
    return AfxTr("OnThisDayWindow", "(%n years ago)", "(%n year ago)", nYearsAgo);
}

CString WeekAgoHeading(const CString& strDate)
{
    return AfxArgs(AfxTr("OnThisDayWindow", "A week ago (%1)"), {strDate});
}

CString MonthAgoHeading(const CString& strDate)
{
    return AfxArgs(AfxTr("OnThisDayWindow", "A month ago (%1)"), {strDate});
}

CString YearAgoHeading(const CString& strDate)
{
    return AfxArgs(AfxTr("OnThisDayWindow", "A year ago (%1)"), {strDate});
}
