// The figures in words, a line each, as the command line prints them and
// the Statistics window shows them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "diary/stats/DiaryFigures.h"

// "YYYY-MM".
std::string FormatMonth(MonthNumber month);
// "4 days (2025-12-30 to 2026-01-02)", or "none".
std::string StreakText(const std::optional<Streak>& streak);
// {name, value}: entries, entries without a calendar date, days written,
// words, words per entry, first and last date, longest and current streak.
std::vector<std::pair<std::string, std::string>> FigureLines(const DiaryFigures& figures);
