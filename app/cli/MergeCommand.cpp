// velmora merge: what the window does at its start, without it: a journal
// left by a crash replayed, the other versions of the diary that a sync
// tool (or Velmora itself) left merged in, the result saved.
#include <cstdio>

#include "app/cli/Arguments.h"
#include "app/cli/Commands.h"
#include "app/cli/PassphraseInput.h"

int RunMerge(const CommandArgs& args)
{
    const Arguments arguments(args, {"--folder", "--passphrase-fd"}, {});
    if (!arguments.Ok())
        return Fail(arguments.Error() + " (see velmora --help)");
    if (!arguments.Words().empty())
        return Fail("merge takes no words besides its options: " + arguments.Words().front());
    PassphraseInput passphrases;
    DiarySession session;
    if (!OpenFolderDiary(arguments, DiarySession::Mode::Change, session, passphrases))
        return kExitError;
    std::string error;
    std::vector<std::string> notes;
    const bool saved = session.Save(error, notes);
    PrintNotes(notes);
    if (!saved)
        return Fail(error);
    if (!session.Merged())
        std::printf("No other version of the diary is waiting to be merged.\n");
    return std::fflush(stdout) == 0 ? kExitOk : kExitError;
}
