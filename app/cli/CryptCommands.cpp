// velmora encrypt, decrypt and passwd: the diary and every copy of it put
// under a new key, or under none.
#include <cstdio>

#include "app/cli/Arguments.h"
#include "app/cli/Commands.h"
#include "app/cli/PassphraseInput.h"
#include "diary/DiaryUnlock.h"

namespace {

// A new passphrase: typed twice on a terminal, one line from a descriptor.
std::optional<Passphrase> NewPassphrase(PassphraseInput& input, std::string& error)
{
    std::optional<Passphrase> first = input.Next("New passphrase: ", error);
    if (!first)
        return std::nullopt;
    if (first->empty()) {
        error = "an empty passphrase would protect nothing: nothing was changed";
        return std::nullopt;
    }
    if (input.FromTerminal()) {
        std::optional<Passphrase> again = input.Next("The new passphrase again: ", error);
        if (!again)
            return std::nullopt;
        if (!(*again == *first)) {
            error = "the two passphrases differ: nothing was changed";
            return std::nullopt;
        }
    }
    return first;
}

enum class Change { Encrypt,
                    Decrypt,
                    NewPassphrase };

int RunRekey(const CommandArgs& args, Change change, const char* name)
{
    const Arguments arguments(args, {"--folder", "--passphrase-fd"}, {});
    if (!arguments.Ok())
        return FailArguments(arguments.Error());
    if (!arguments.Words().empty())
        return Fail(std::string(name) + " takes no words besides its options: " + arguments.Words().front());
    PassphraseInput passphrases;
    DiarySession session;
    if (!OpenFolderDiary(arguments, DiarySession::Mode::Change, session, passphrases))
        return kExitError;
    std::string error;
    if (change == Change::Encrypt && session.Encrypted())
        return Fail("the diary is encrypted already (velmora passwd changes its passphrase)");
    if (change != Change::Encrypt && !session.Encrypted())
        return Fail("the diary is not encrypted");

    std::shared_ptr<const DiaryCodec> codec = PlainDiaryCodec();
    if (change != Change::Decrypt) {
        if (passphrases.FromTerminal())
            std::fputs("A forgotten passphrase cannot be recovered: without it, the diary cannot be opened.\n", stderr);
        std::optional<Passphrase> passphrase = NewPassphrase(passphrases, error);
        if (!passphrase)
            return Fail(error);
        codec = NewSealedCodec(std::move(*passphrase));
        if (!codec)
            return Fail("there is not enough memory to derive the key: nothing was changed");
    }
    const CDiaryStore::RekeyReport report = session.Rekey(codec);
    if (!report.ok)
        return Fail(report.error + ": nothing was changed");
    std::vector<std::string> notes;
    if (!report.preserved.empty())
        notes.push_back("vl.dat held lines Velmora does not understand; the file as it was is kept as " +
                        report.preserved);
    for (const std::string& name : report.leftAlone)
        notes.push_back(name + " could not be rewritten (it does not open with the diary's key) and was left as it is");
    PrintNotes(notes);
    if (!SaveFolderDiary(session))
        return kExitError;
    std::printf("%s\n", change == Change::Encrypt   ? "The diary and its copies are encrypted."
                        : change == Change::Decrypt ? "The diary and its copies are no longer encrypted."
                                                    : "The passphrase was changed for the diary and its copies.");
    return std::fflush(stdout) == 0 ? kExitOk : kExitError;
}

}  // namespace

int RunEncrypt(const CommandArgs& args)
{
    return RunRekey(args, Change::Encrypt, "encrypt");
}

int RunDecrypt(const CommandArgs& args)
{
    return RunRekey(args, Change::Decrypt, "decrypt");
}

int RunPasswd(const CommandArgs& args)
{
    return RunRekey(args, Change::NewPassphrase, "passwd");
}
