// velmora stats and velmora on-this-day: the diary at a glance, read only
// (a look: no file made or changed, no lock taken).
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include <QLocale>

#include "app/cli/Arguments.h"
#include "app/cli/Commands.h"
#include "app/cli/PassphraseInput.h"
#include "diary/interchange/VelmoraJson.h"
#include "diary/stats/DiaryFigures.h"
#include "diary/stats/FiguresText.h"
#include "diary/stats/HeatMapSvg.h"
#include "diary/stats/OnThisDay.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/CTime.h"

namespace {

// --today, else the clock's day.
bool Today(const Arguments& arguments, DayNumber& today)
{
    if (arguments.Has("--today")) {
        const std::optional<DayNumber> day = ParseCalendarDay(arguments.Value("--today"));
        if (!day)
            return false;
        today = *day;
        return true;
    }
    std::tm parts{};
    CTime::GetCurrentTime().GetLocalTm(&parts);
    today = DayOfDate(parts.tm_year + 1900, static_cast<unsigned>(parts.tm_mon + 1), static_cast<unsigned>(parts.tm_mday))
                .value_or(0);
    return true;
}

std::string StreakJson(const std::optional<Streak>& streak)
{
    if (!streak)
        return "null";
    return "{\"days\": " + std::to_string(streak->days) + ", \"from\": \"" + FormatCalendarDay(streak->from) +
           "\", \"to\": \"" + FormatCalendarDay(streak->to) + "\"}";
}

std::string DayJson(const std::optional<DayNumber>& day)
{
    return day ? "\"" + FormatCalendarDay(*day) + "\"" : "null";
}

std::string FiguresJson(const DiaryFigures& figures, const DayIndex& index)
{
    std::string out = "{\"entries\": " + std::to_string(figures.entries) +
                      ", \"entries_without_date\": " + std::to_string(figures.entriesWithoutDate) +
                      ", \"days_written\": " + std::to_string(figures.daysWritten) +
                      ", \"words\": " + std::to_string(figures.words) + ", \"first_date\": " + DayJson(figures.firstDay) +
                      ", \"last_date\": " + DayJson(figures.lastDay) +
                      ", \"longest_streak\": " + StreakJson(figures.longest) +
                      ", \"current_streak\": " + StreakJson(figures.current) + ", \"per_month\": {";
    const auto figuresJson = [](const DayFigures& day) {
        return "{\"entries\": " + std::to_string(day.entries) + ", \"words\": " + std::to_string(day.words) + "}";
    };
    const char* separator = "";
    for (const auto& [month, written] : figures.perMonth) {
        out += separator + ("\"" + FormatMonth(month) + "\": ") + figuresJson(written);
        separator = ", ";
    }
    out += "}, \"per_day\": {";
    separator = "";
    for (const auto& [day, written] : index.Days()) {
        out += separator + ("\"" + FormatCalendarDay(day) + "\": ") + figuresJson(written);
        separator = ", ";
    }
    out += "}}\n";
    return out;
}

std::string FiguresText(const DiaryFigures& figures)
{
    std::string out;
    for (const auto& [name, value] : FigureLines(figures)) {
        out += name;
        out.append(33 - name.size(), ' ');
        out += value + "\n";
    }
    if (!figures.perMonth.empty())
        out += "\nMonth     Entries     Words\n";
    for (const auto& [month, written] : figures.perMonth) {
        char row[96];
        std::snprintf(row, sizeof row, "%s %9lld %9lld\n", FormatMonth(month).c_str(), written.entries, written.words);
        out += row;
    }
    return out;
}

// Weeks start on the locale's first day of the week.
int FirstWeekday()
{
    return static_cast<int>(QLocale::system().firstDayOfWeek()) - 1;
}

// The picture goes where the user named it, beside the diary or not; a
// relative name is taken from the folder the command was started in.
bool WriteHeatMap(const std::string& path, const std::string& svg, std::string& error)
{
    AtomicFile file(path);
    if (!file.Open() || !file.Write(svg) || !file.Commit()) {
        error = "cannot write " + path + ": " + file.Failure().Text();
        return false;
    }
    return true;
}

std::string FirstLine(std::string_view text)
{
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

}  // namespace

int RunStats(const CommandArgs& args)
{
    const Arguments arguments(args, {"--folder", "--passphrase-fd", "--today", "--heatmap", "--year"}, {"--json"});
    if (!arguments.Ok())
        return Fail(arguments.Error() + " (see velmora --help)");
    if (!arguments.Words().empty())
        return Fail("stats takes no words besides its options: " + arguments.Words().front());
    DayNumber today = 0;
    if (!Today(arguments, today))
        return Fail("--today needs a date as YYYY-MM-DD: " + arguments.Value("--today"));
    if (arguments.Has("--year") && !arguments.Has("--heatmap"))
        return Fail("--year goes with --heatmap (see velmora --help)");
    if (arguments.Has("--heatmap") && arguments.Has("--json"))
        return Fail("--heatmap and --json cannot be given together");
    int year = DateOfDay(today).year;
    if (arguments.Has("--year")) {
        const std::string text = arguments.Value("--year");
        if (text.size() != 4 || text.find_first_not_of("0123456789") != std::string::npos)
            return Fail("--year needs a year of four digits: " + text);
        year = std::stoi(text);
    }
    std::string heatMapPath;
    if (arguments.Has("--heatmap")) {
        heatMapPath = arguments.Value("--heatmap");
        if (heatMapPath.empty())
            return Fail("--heatmap needs a file name");
        std::error_code ec;
        heatMapPath = std::filesystem::absolute(heatMapPath, ec).string();
        if (ec)
            return Fail("cannot find the folder of " + arguments.Value("--heatmap"));
    }
    PassphraseInput passphrases;
    DiarySession session;
    if (!OpenFolderDiary(arguments, DiarySession::Mode::Look, session, passphrases))
        return kExitError;
    const DayIndex& index = session.Days();
    if (!heatMapPath.empty()) {
        std::string error;
        if (!WriteHeatMap(heatMapPath, HeatMapSvg(index, year, FirstWeekday()), error))
            return Fail(error);
        return kExitOk;
    }
    const DiaryFigures figures = WorkOutFigures(index, today);
    if (!WriteOut(arguments.Has("--json") ? FiguresJson(figures, index) : FiguresText(figures)))
        return Fail("cannot write to standard output");
    return kExitOk;
}

int RunOnThisDay(const CommandArgs& args)
{
    const Arguments arguments(args, {"--folder", "--passphrase-fd", "--today"}, {"--json"});
    if (!arguments.Ok())
        return Fail(arguments.Error() + " (see velmora --help)");
    if (!arguments.Words().empty())
        return Fail("on-this-day takes no words besides its options: " + arguments.Words().front());
    DayNumber today = 0;
    if (!Today(arguments, today))
        return Fail("--today needs a date as YYYY-MM-DD: " + arguments.Value("--today"));
    PassphraseInput passphrases;
    DiarySession session;
    if (!OpenFolderDiary(arguments, DiarySession::Mode::Look, session, passphrases))
        return kExitError;
    const DiaryRows& rows = session.Rows();
    const std::vector<OnThisDayEntry> found = EntriesOnThisDay(rows, today);
    std::string out;
    if (arguments.Has("--json")) {
        out = "{\"entries\": [";
        for (std::size_t i = 0; i < found.size(); ++i) {
            const DiaryEntryText& entry = rows.Row(found[i].row);
            out += i == 0 ? "{" : ", {";
            AppendJsonMember(out, "date", entry.strDate.view(), false);
            out += ", ";
            AppendJsonMember(out, "title", entry.strTitle.view(), false);
            out += ", ";
            AppendJsonMember(out, "text", entry.strText.view(), true);
            out += ", \"years_ago\": " + std::to_string(found[i].yearsAgo) + "}";
        }
        out += "]}\n";
    } else {
        for (const OnThisDayEntry& at : found) {
            const DiaryEntryText& entry = rows.Row(at.row);
            out.append(entry.strDate.view()).append("  ").append(entry.strTitle.view());
            out += at.yearsAgo == 1 ? "  (1 year ago)\n" : "  (" + std::to_string(at.yearsAgo) + " years ago)\n";
            const std::string line = FirstLine(entry.strText.view());
            if (!line.empty())
                out += "    " + line + "\n";
        }
    }
    if (!WriteOut(out))
        return Fail("cannot write to standard output");
    return found.empty() ? kExitNotFound : kExitOk;
}
