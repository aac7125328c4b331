#include "app/cli/CommandLine.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "app/cli/Arguments.h"
#include "app/cli/Commands.h"
#include "app/cli/PassphraseInput.h"

namespace {

// The first lines of the help: what an error in the arguments shows.
const char kUsageLines[] = "Usage: velmora [FOLDER]\n       velmora COMMAND [OPTIONS]\n";

const char kUsage[] =
    "Usage: velmora [FOLDER]\n"
    "       velmora COMMAND [OPTIONS]\n"
    "\n"
    "Without a command, Velmora opens its window on the diary (vl.dat) of FOLDER or of\n"
    "the current folder. A command works on that diary without a window or a display:\n"
    "\n"
    "  export [--folder DIR] [--format json|markdown|text]\n"
    "        Writes the diary to standard output, top row first (default: json).\n"
    "  add [--folder DIR] --date DATE --title TITLE [--text TEXT | --text -] [--allow-duplicate]\n"
    "        Adds an entry on top of the list, as Add does (with -, the text is read from\n"
    "        standard input). An entry with the same date and title is refused unless\n"
    "        --allow-duplicate is given.\n"
    "  import [--folder DIR] FORMAT PATH\n"
    "        Adds the entries of another diary, oldest first, each on top; an entry whose\n"
    "        date, title and text are there already is skipped. FORMAT is one of\n"
    "        rednotebook, almanah, lifeograph, jrnl, dayone, minidiary, velmora-json.\n"
    "  merge [--folder DIR] [--allow-removals]\n"
    "        Takes in the other versions of the diary that a sync tool (Syncthing, Nextcloud,\n"
    "        Dropbox) or Velmora left beside vl.dat, entry by entry, as the window does when\n"
    "        it starts, and saves the result; the merged copies go into vl-backups/. A copy\n"
    "        whose merge would remove more than 10 entries, or a tenth of the diary, is\n"
    "        merged only with --allow-removals.\n"
    "  encrypt [--folder DIR] [--passphrase-fd N]\n"
    "        Encrypts the diary and every copy of it with a new passphrase (asked twice on\n"
    "        the terminal, or one line of descriptor N). A forgotten passphrase cannot be\n"
    "        recovered: the diary cannot be opened without it.\n"
    "  decrypt [--folder DIR] [--passphrase-fd N]\n"
    "        Removes the encryption: the diary and its copies are written plain again.\n"
    "  passwd [--folder DIR] [--passphrase-fd N]\n"
    "        Changes the passphrase (from a descriptor: the current one on the first line,\n"
    "        the new one on the second).\n"
    "  search [--folder DIR] [--match-case] WORDS...\n"
    "        Prints the entries in which every word occurs, top row first: date and title,\n"
    "        then the line of the text with the first match. Case and accents do not count\n"
    "        unless --match-case is given; a word with spaces (quoted for the shell) is a\n"
    "        phrase. Exits 1 when no entry matches.\n"
    "  tags [--folder DIR] [--json]\n"
    "        Prints the tags (#words) of the titles and texts, one line each: the number\n"
    "        of entries that carry it and the tag, most used first. A word of search that\n"
    "        is a tag (#walk) finds that tag only, not #walking.\n"
    "  tag rename [--folder DIR] OLD NEW\n"
    "        Renames a tag in every title and text that carries it (with or without the\n"
    "        #), merging it into NEW when that tag is there already; prints how many\n"
    "        entries changed.\n"
    "  stats [--folder DIR] [--today DATE] [--json]\n"
    "        Prints the diary's figures: entries, days written, words, the first and last\n"
    "        date, the longest and the current streak of days written, entries and words\n"
    "        per month (with --json, one JSON object with every day's figures too). DATE\n"
    "        (YYYY-MM-DD) stands for today.\n"
    "  stats [--folder DIR] [--today DATE] --heatmap FILE.svg [--year YEAR]\n"
    "        Writes a year of writing (this year unless YEAR is given) as an SVG picture:\n"
    "        a square a day, darker for more words.\n"
    "  on-this-day [--folder DIR] [--today DATE] [--json]\n"
    "        Prints the entries written on today's month and day in earlier years, newest\n"
    "        first (an entry of 29 February shows on 28 February when there is no 29th).\n"
    "        Exits 1 when there is none.\n"
    "\n"
    "  --help       this text\n"
    "  --version    the version\n"
    "\n"
    "Every command takes --passphrase-fd N for an encrypted diary; without it, the\n"
    "passphrase is asked on the terminal. A passphrase is never given as an argument.\n"
    "A command that changes the diary refuses while a Velmora window has the folder open,\n"
    "and replays the changes a run that did not end properly left, first.\n"
    "Exit status: 0 done, 1 search found nothing, 2 an error (one line on standard error;\n"
    "nothing in the folder was changed).\n";

using Runner = int (*)(const CommandArgs&);

const std::map<std::string, Runner>& CommandTable()
{
    static const std::map<std::string, Runner> table = {
        {"add", RunAdd},
        {"export", RunExport},
        {"import", RunImport},
        {"encrypt", RunEncrypt},
        {"decrypt", RunDecrypt},
        {"passwd", RunPasswd},
        {"search", RunSearch},
        {"merge", RunMerge},
        {"tags", RunTags},
        {"tag", RunTag},
        {"stats", RunStats},
        {"on-this-day", RunOnThisDay},
    };
    return table;
}

}  // namespace

namespace {

// The options of every command that take a value (so that their value is
// not taken for the command's name).
bool TakesValue(const std::string& option)
{
    static const char* const kWithValue[] = {"--folder", "--passphrase-fd", "--format", "--date", "--title", "--text",
                                             "--today", "--heatmap", "--year"};
    for (const char* name : kWithValue) {
        if (option == name)
            return true;
    }
    return false;
}

// The options of the GUI toolkit (given with one dash or two), which the
// window's application object takes.
bool IsToolkitOption(std::string option)
{
    static const char* const kToolkit[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                           "qwindowgeometry", "qwindowicon", "qwindowtitle", "reverse",
                                           "session", "style", "stylesheet", "widgetcount", "display",
                                           "geometry", "name", "title", "visual", "ncols", "cmap",
                                           "nograb", "dograb", "sync", "qmljsdebugger"};
    option.erase(0, option.find_first_not_of('-'));
    option = option.substr(0, option.find('='));
    for (const char* name : kToolkit) {
        if (option == name)
            return true;
    }
    return false;
}

// Where the command's name stands: options may come before it, as after it.
// -1 when there is none.
int CommandIndex(int argc, char** argv)
{
    for (int i = 1; i < argc && argv[i]; ++i) {
        const std::string arg = argv[i];
        if (CommandTable().count(arg) > 0)
            return i;
        if (arg.empty() || arg[0] != '-')
            return -1;  // a folder for the window, or an unknown word
        if (TakesValue(arg))
            ++i;
    }
    return -1;
}

}  // namespace

bool IsCommandLine(int argc, char** argv)
{
    if (argc < 2 || !argv[1])
        return false;
    const std::string first = argv[1];
    if (first == "--help" || first == "-h" || first == "--version" || CommandIndex(argc, argv) > 0)
        return true;
    // An option that is neither the toolkit's nor before a command is an
    // error, never a window on the current folder.
    return first.size() > 1 && first[0] == '-' && !IsToolkitOption(first);
}

int RunCommandLine(int argc, char** argv)
{
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        std::fputs(kUsage, stdout);
        return std::fflush(stdout) == 0 ? kExitOk : kExitError;
    }
    if (first == "--version") {
        std::printf("Velmora %s\n", VELMORA_VERSION);
        return std::fflush(stdout) == 0 ? kExitOk : kExitError;
    }
    const int at = CommandIndex(argc, argv);
    if (at < 0) {
        std::fputs(kUsageLines, stderr);
        return Fail((first.size() > 1 && first[0] == '-' ? "unknown option " : "unknown command ") + first +
                    " (see velmora --help)");
    }
    // The command's own arguments: those after its name, then those before it.
    CommandArgs args;
    for (int i = at + 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    for (int i = 1; i < at; ++i)
        args.emplace_back(argv[i]);
    return CommandTable().at(argv[at])(args);
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "velmora: %s\n", message.c_str());
    return kExitError;
}

int FailArguments(const std::string& error)
{
    std::fputs(kUsageLines, stderr);
    return Fail(error + " (see velmora --help)");
}

void PrintNotes(const std::vector<std::string>& notes)
{
    for (std::string note : notes) {
        // Box texts have paragraphs; a note is one line.
        for (std::size_t at = note.find("\n\n"); at != std::string::npos; at = note.find("\n\n", at))
            note.replace(at, 2, " ");
        for (char& c : note) {
            if (c == '\n')
                c = ' ';
        }
        std::fprintf(stderr, "velmora: %s\n", note.c_str());
    }
}

namespace {

bool EnterFolder(const Arguments& arguments)
{
    if (!arguments.Has("--folder"))
        return true;
    const std::string folder = arguments.Value("--folder");
    if (folder.empty() || ::chdir(folder.c_str()) != 0) {
        Fail("cannot open the folder " + folder + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace

namespace {

// What the opening found, a line each.
std::vector<std::string> OpeningNotes(const DiarySession::Opening& opening, DiarySession::Mode mode)
{
    std::vector<std::string> notes;
    if (opening.recovered >= 0)
        notes.push_back("the last run of Velmora did not end properly: " + std::to_string(opening.recovered) +
                        (opening.recovered == 1 ? " change was" : " changes were") +
                        (mode == DiarySession::Mode::Look ? " taken into account (not saved)" : " recovered"));
    for (const std::string& aside : opening.journalsAside)
        notes.push_back("changes left by an earlier run that do not belong to this vl.dat were kept as " + aside);
    for (const std::string& notice : opening.notices)
        notes.push_back(notice);
    for (const std::string& text : {DiarySession::ChangeOfFormText(opening), DiarySession::OlderVersionText(opening)})
        if (!text.empty())
            notes.push_back(text);
    if (opening.merged)
        notes.push_back(opening.merged->Message() +
                        (mode == DiarySession::Mode::Look
                             ? " (Not saved: start Velmora or run velmora merge to take them in for good.)"
                             : "") +
                        (opening.merged->heldBack.empty() ? "" : " (velmora merge --allow-removals merges it.)"));
    return notes;
}

}  // namespace

bool OpenFolderDiary(const Arguments& arguments, DiarySession::Mode mode, DiarySession& session,
                     PassphraseInput& input, DiarySession::Opening* pOpening)
{
    int fd = -1;
    if (arguments.Has("--passphrase-fd") && !ParsePassphraseFd(arguments.Value("--passphrase-fd"), &fd)) {
        Fail("--passphrase-fd needs the number of an open file descriptor");
        return false;
    }
    // The folder first: everything the session reads or keeps is the folder's.
    if (!EnterFolder(arguments))
        return false;
    input = PassphraseInput(fd);
    std::string inputError;
    session.SetUnlocker(DiarySession::UnlockWithPassphrases([&](int attempt) -> std::optional<Passphrase> {
        if (attempt > 1 && !input.FromTerminal())
            return std::nullopt;
        return input.Current(attempt == 1 ? "Passphrase of vl.dat: " : "Wrong passphrase. Passphrase of vl.dat: ",
                             inputError);
    }));
    // A merge that would take out many entries is made only when asked for.
    if (arguments.Has("--allow-removals"))
        session.SetRemovalApproval([](const std::vector<VersionMergeOutcome::HeldBack>&) { return true; });
    DiarySession::Opening opening = session.Open(mode);
    session.SetUnlocker({});  // it refers to this call's locals
    if (!opening.ok) {
        std::string error = opening.error;
        if (!inputError.empty() && opening.cancelled)
            error = inputError;
        Fail(error);
        return false;
    }
    PrintNotes(OpeningNotes(opening, mode));
    if (pOpening)
        *pOpening = std::move(opening);
    return true;
}

bool SaveFolderDiary(DiarySession& session)
{
    const DiarySession::Saving saving = session.End(DiarySession::Rescue::None);
    std::vector<std::string> notes;
    if (saving.outside)
        notes.push_back(saving.outside->Message() + " The other version was kept as " + saving.outsideCopy + ".");
    if (saving.waiting)
        notes.push_back(saving.waiting->Message());
    notes.insert(notes.end(), saving.notSetAside.begin(), saving.notSetAside.end());
    notes.insert(notes.end(), saving.notices.begin(), saving.notices.end());
    PrintNotes(notes);
    if (!saving.saved) {
        Fail("vl.dat could not be written" +
             (saving.failure.Known() ? ": " + saving.failure.Text() : std::string(" (the disk may be full)")) +
             "; it was left as it was");
        return false;
    }
    return true;
}

bool WriteOut(std::string_view bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}
