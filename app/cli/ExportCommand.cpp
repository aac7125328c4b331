// velmora export: the diary as data on standard output.
#include "app/cli/Arguments.h"
#include "app/cli/Commands.h"
#include "app/cli/PassphraseInput.h"
#include "diary/DiarySession.h"
#include "diary/interchange/Export.h"

int RunExport(const CommandArgs& args)
{
    const Arguments arguments(args, {"--folder", "--format", "--passphrase-fd"}, {});
    if (!arguments.Ok())
        return FailArguments(arguments.Error());
    if (!arguments.Words().empty())
        return Fail("export takes no words besides its options: " + arguments.Words().front());
    ExportFormat format = ExportFormat::Json;
    if (arguments.Has("--format") && !ParseExportFormat(arguments.Value("--format"), &format))
        return Fail("unknown export format " + arguments.Value("--format") + " (json, markdown or text)");
    PassphraseInput passphrases;
    DiarySession session;
    if (!OpenFolderDiary(arguments, DiarySession::Mode::Look, session, passphrases))
        return kExitError;
    if (!WriteOut(ExportDiary(format, session.Rows().ToVector())))
        return Fail("cannot write the export to standard output");
    return kExitOk;
}
