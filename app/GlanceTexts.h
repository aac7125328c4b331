// The diary at a glance as the window shows it, in the user's language. In
// English the texts are the command line's bytes (diary/stats/FiguresText),
// which stays English.
#pragma once

#include <utility>
#include <vector>

#include "diary/stats/DiaryFigures.h"
#include "platform/io/CString.h"

// "2 entries, 412 words": the tooltip of a written day.
CString DayFiguresTip(const DayFigures& figures);
// {name, value}: the lines of FigureLines.
std::vector<std::pair<CString, CString>> FigureLinesShown(const DiaryFigures& figures);
// "2025-06-15  Title  (1 year ago)", "A week ago (2026-06-08)": the lines
// of the On this day window.
CString YearsAgoText(int nYearsAgo);
CString WeekAgoHeading(const CString& strDate);
CString MonthAgoHeading(const CString& strDate);
CString YearAgoHeading(const CString& strDate);
