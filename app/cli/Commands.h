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

// One plain line on standard error ("velmora: ..."); returns kExitError.
int Fail(const std::string& message);
// Tells what the user should know on standard error, a line each.
void PrintNotes(const std::vector<std::string>& notes);
// Changes into the folder of --folder, when given; false (and said) when
// there is no such folder.
bool EnterFolder(const Arguments& arguments);
// Where the passphrases of this call come from (--passphrase-fd or the
// terminal); false (and said) when the option is wrong.
bool PassphraseSource(const Arguments& arguments, int* fd);
// Opens the diary of the working folder; an encrypted one asks for its
// passphrase from `input` (three tries on a terminal, one from a
// descriptor). Notes are printed.
bool OpenDiary(DiarySession& session, DiarySession::Mode mode, PassphraseInput& input, std::string& error);
// Writes to standard output; false when it could not be written whole.
bool WriteOut(std::string_view bytes);
