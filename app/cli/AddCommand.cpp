// velmora add: one entry on top of the list, as Add puts it.
#include <cstdio>

#include "app/cli/Arguments.h"
#include "app/cli/Commands.h"
#include "app/cli/PassphraseInput.h"
#include "app/cli/TextInput.h"
#include "diary/DiarySession.h"

namespace {

// The diary's line breaks are CR LF pairs: a lone LF (as a terminal or a
// pipe gives them) becomes one; one final line break is the input's end.
std::string TextFromInput(std::string input)
{
    if (input.ends_with("\r\n"))
        input.resize(input.size() - 2);
    else if (input.ends_with('\n'))
        input.pop_back();
    std::string text;
    text.reserve(input.size() + input.size() / 32);
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (input[i] == '\n' && (i == 0 || input[i - 1] != '\r'))
            text += '\r';
        text += input[i];
    }
    return text;
}

}  // namespace

int RunAdd(const CommandArgs& args)
{
    const Arguments arguments(args, {"--folder", "--date", "--title", "--text", "--passphrase-fd"}, {"--allow-duplicate"});
    if (!arguments.Ok())
        return FailArguments(arguments.Error());
    if (!arguments.Words().empty())
        return Fail("add takes no words besides its options: " + arguments.Words().front());
    const std::string date = arguments.Value("--date");
    const std::string title = arguments.Value("--title");
    if (date.empty())
        return Fail("no date set: no entry added (give --date, e.g. --date 2026-12-12)");
    if (date.find_first_of("\r\n") != std::string::npos || title.find_first_of("\r\n") != std::string::npos)
        return Fail("a date and a title are one line each: no entry added");
    std::string text;
    if (arguments.Value("--text") == "-") {
        std::string inputError;
        if (!ReadTextFromStandardInput(text, inputError))
            return Fail(inputError);
        text = TextFromInput(std::move(text));
    } else {
        text = TextFromInput(arguments.Value("--text"));
    }
    PassphraseInput passphrases;
    DiarySession session;
    if (!OpenFolderDiary(arguments, DiarySession::Mode::Change, session, passphrases))
        return kExitError;
    if (!arguments.Has("--allow-duplicate") && session.Rows().HasDateAndTitle(date, title))
        return Fail("an entry with this date and title is already in the diary: no entry added "
                    "(--allow-duplicate adds it anyway)");
    // Recorded as the window records its Add, then saved.
    if (!session.Apply({JournalEdit::Add, 0, 0, date, title, text}))
        PrintNotes({"the entry could not be recorded in the journal beside vl.dat" +
                    (session.RecordFailure().Known() ? ": " + session.RecordFailure().Text() : std::string()) +
                    "; saving vl.dat instead"});
    return SaveFolderDiary(session) ? kExitOk : kExitError;
}
