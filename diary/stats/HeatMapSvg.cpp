/*
 * Builds the SVG text of one year's heat map. YearGrid places each day in a column and a weekday
 * row, WorkOutLevels gives the word thresholds, and the DayIndex supplies each day's figures. The
 * picture has the year as a heading, month labels, every other weekday label, and one titled
 * square per day.
 */
#include "diary/stats/HeatMapSvg.h"

#include "diary/stats/DiaryFigures.h"
#include "diary/stats/YearGrid.h"

namespace {

// Layout in SVG units: kCell is a square's side and kStep the distance from one square to the
// next; kLeft and kTop leave room for the weekday and month labels.
constexpr int kCell = 11;
constexpr int kStep = 14;
constexpr int kLeft = 30;
constexpr int kTop = 34;

// An empty day, then levels 1 to 4, lightest to darkest.
const char* const kFill[] = {"#ebedf0", "#9be9a8", "#40c463", "#30a14e", "#216e39"};
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kWeekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

std::string Number(long long value)
{
    return std::to_string(value);
}

}  // namespace

std::string HeatMapSvg(const DayIndex& index, int year, int firstWeekday)
{
    const YearGrid grid(year, firstWeekday);
    // The levels come from every written day in the index, not just this year's, so colours
    // compare across years.
    const WordLevels levels = WorkOutLevels(index);
    DayFigures yearTotal;
    // The year's total in the picture's title sums the days from grid.firstDay through
    // grid.lastDay. It walks the ordered map from the first key that is not below firstDay.
    for (auto at = index.Days().lower_bound(grid.firstDay); at != index.Days().end() && at->first <= grid.lastDay;
         ++at) {
        yearTotal.entries += at->second.entries;
        yearTotal.words += at->second.words;
    }
    // With 53 columns the width is 30 + 53 * 14 + 10 = 782; the height is always 34 + 7 * 14 + 10
    // = 142.
    const int width = kLeft + grid.columns * kStep + 10;
    const int height = kTop + 7 * kStep + 10;
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      Number(width) + "\" height=\"" + Number(height) + "\" viewBox=\"0 0 " + Number(width) + " " +
                      Number(height) + "\" font-family=\"sans-serif\" font-size=\"10\">\n";
    svg += "<title>" + Number(year) + ": " + DayFiguresText(yearTotal) + "</title>\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    svg += "<text x=\"" + Number(kLeft) + "\" y=\"12\" font-weight=\"bold\">" + Number(year) + "</text>\n";
    for (unsigned month = 1; month <= 12; ++month) {
        // Day 1 of months 1 to 12 always exists, so the dereference of DayOfDate cannot meet
        // nullopt.
        const int column = grid.ColumnOf(*DayOfDate(year, month, 1));
        svg += "<text x=\"" + Number(kLeft + column * kStep) + "\" y=\"" + Number(kTop - 6) + "\" fill=\"#57606a\">" +
               kMonths[month - 1] + "</text>\n";
    }
    // Labels go on rows 0, 2, 4 and 6; with firstWeekday 0 they read Mon, Wed, Fri and Sun.
    for (int row = 0; row < 7; row += 2)
        svg += "<text x=\"0\" y=\"" + Number(kTop + row * kStep + kCell - 1) + "\" fill=\"#57606a\">" +
               kWeekdays[(firstWeekday + row) % 7] + "</text>\n";
    for (int column = 0; column < grid.columns; ++column) {
        for (int row = 0; row < 7; ++row) {
            DayNumber day = 0;
            // Positions for which DayAt gives no day are left without a square.
            if (!grid.DayAt(column, row, day))
                continue;
            const DayFigures figures = index.Day(day);
            // Level 0 is the empty-day fill. A written day gets a level from 1 to 4 from LevelOf,
            // which indexes kFill directly.
            const int level = figures.entries > 0 ? levels.LevelOf(figures.words) : 0;
            svg += "<rect x=\"" + Number(kLeft + column * kStep) + "\" y=\"" + Number(kTop + row * kStep) +
                   "\" width=\"" + Number(kCell) + "\" height=\"" + Number(kCell) + "\" rx=\"2\" fill=\"" +
                   kFill[level] + "\"><title>" + FormatCalendarDay(day) + ": " + DayFiguresText(figures) +
                   "</title></rect>\n";
        }
    }
    svg += "</svg>\n";
    return svg;
}
