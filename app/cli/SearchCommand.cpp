// velmora search: the entries in which every word occurs, top row first,
// with the matcher Find uses in the window.
#include <cstdio>

#include "app/cli/Arguments.h"
#include "app/cli/Commands.h"
#include "app/cli/PassphraseInput.h"
#include "diary/find/EntryQuery.h"

namespace {

// The words as Find takes them from its field: an argument that holds white
// space (quoted for the shell) is a phrase, unless it has quotes of its own.
std::string QueryText(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words) {
        if (!text.empty())
            text += ' ';
        const bool phrase = word.find_first_of(" \t") != std::string::npos && word.find('"') == std::string::npos;
        text += phrase ? "\"" + word + "\"" : word;
    }
    return text;
}

}  // namespace

int RunSearch(const CommandArgs& args)
{
    const Arguments arguments(args, {"--folder", "--passphrase-fd"}, {"--match-case"});
    if (!arguments.Ok())
        return FailArguments(arguments.Error());
    const EntryQuery query = EntryQuery::Parse(QueryText(arguments.Words()), arguments.Has("--match-case"));
    if (query.Empty())
        return Fail("search needs words to look for (see velmora --help)");
    PassphraseInput passphrases;
    DiarySession session;
    if (!OpenFolderDiary(arguments, DiarySession::Mode::Look, session, passphrases))
        return kExitError;
    const DiaryRows& rows = session.Rows();
    std::string out;
    int found = 0;
    for (int i = 0; i < rows.RowCount(); ++i) {
        const DiaryEntryText& entry = rows.Row(i);
        if (!query.Matches(entry.strDate.view(), entry.strTitle.view(), entry.strText.view()))
            continue;
        ++found;
        out.append(entry.strDate.view()).append("  ").append(entry.strTitle.view()).append("\n");
        const std::string_view line = query.FirstMatchingLine(entry.strText.view());
        if (!line.empty())
            out.append("    ").append(line).append("\n");
        if (out.size() > (1 << 16) && !WriteOut(out))
            return Fail("cannot write to standard output");
        if (out.size() > (1 << 16))
            out.clear();
    }
    if (!WriteOut(out))
        return Fail("cannot write to standard output");
    return found > 0 ? kExitOk : kExitNotFound;
}
