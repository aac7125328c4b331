// The commands of the command line and what they share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diary/DiarySession.h"

class Arguments;
class PassphraseInput;

// Exit codes: done; nothing found (search, like grep); an error or a wrong call.
inline constexpr int kExitOk = 0;
inline constexpr int kExitNotFound = 1;
inline constexpr int kExitError = 2;

using CommandArgs = std::vector<std::string>;
int RunAdd(const CommandArgs& args);
int RunExport(const CommandArgs& args);
int RunImport(const CommandArgs& args);
int RunEncrypt(const CommandArgs& args);
int RunDecrypt(const CommandArgs& args);
int RunPasswd(const CommandArgs& args);
int RunSearch(const CommandArgs& args);
int RunMerge(const CommandArgs& args);
int RunTags(const CommandArgs& args);
int RunTag(const CommandArgs& args);
int RunStats(const CommandArgs& args);
int RunOnThisDay(const CommandArgs& args);

// One plain line on standard error ("velmora: ..."); returns kExitError.
int Fail(const std::string& message);
// A command's arguments that are no option of its: the usage, then the
// error; returns kExitError.
int FailArguments(const std::string& error);
// Tells what the user should know on standard error, a line each.
void PrintNotes(const std::vector<std::string>& notes);
// Changes into the folder of --folder (when given) and opens its diary; an
// encrypted one asks for its passphrase from `input`, which is set to where
// this call's passphrases come from (--passphrase-fd, else the terminal:
// three tries there, one from a descriptor). Notes are printed; false when
// it fails, said on standard error.
// `pOpening` gets what the opening found.
bool OpenFolderDiary(const Arguments& arguments, DiarySession::Mode mode, DiarySession& session,
                     PassphraseInput& input, DiarySession::Opening* pOpening = nullptr);
// Ends a run that changed the diary: other versions merged in, the rows
// saved. What the user should know goes to standard error; false when
// vl.dat could not be saved (said there too).
bool SaveFolderDiary(DiarySession& session);
// Writes to standard output; false when it could not be written whole.
bool WriteOut(std::string_view bytes);
