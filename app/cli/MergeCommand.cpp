// velmora merge: what the window does at its start, without it: a journal
// left by a crash replayed, the other versions of the diary that a sync
// tool (or Velmora itself) left merged in, the result saved.
#include <cstdio>

#include "app/cli/Arguments.h"
#include "app/cli/Commands.h"
#include "app/cli/PassphraseInput.h"

int RunMerge(const CommandArgs& args)
{
    const Arguments arguments(args, {"--folder", "--passphrase-fd"}, {"--allow-removals"});
    if (!arguments.Ok())
        return FailArguments(arguments.Error());
    if (!arguments.Words().empty())
        return Fail("merge takes no words besides its options: " + arguments.Words().front());
    PassphraseInput passphrases;
    DiarySession session;
    DiarySession::Opening opening;
    if (!OpenFolderDiary(arguments, DiarySession::Mode::Change, session, passphrases, &opening))
        return kExitError;
    if (!SaveFolderDiary(session))
        return kExitError;
    // A copy whose merge would take out many entries waits for the answer.
    if (opening.merged && !opening.merged->heldBack.empty())
        return kExitError;
    if (!opening.merged || opening.merged->taken.empty())
        std::printf("No other version of the diary is waiting to be merged.\n");
    return std::fflush(stdout) == 0 ? kExitOk : kExitError;
}
