// velmora tags and velmora tag rename: the diary's tags with their counts,
// and a tag renamed (or merged into another) through the session, as the
// window's Tags window does it.
#include <string>

#include "app/cli/Arguments.h"
#include "app/cli/Commands.h"
#include "app/cli/PassphraseInput.h"
#include "diary/DiarySession.h"
#include "diary/tags/TagList.h"
#include "diary/tags/TagScan.h"

namespace {

const char kWhatATagIs[] = "a tag is # and letters, digits, _ or -, at least one of them a letter";

std::string Entries(int n)
{
    return std::to_string(n) + (n == 1 ? " entry" : " entries");
}

}  // namespace

int RunTags(const CommandArgs& args)
{
    const Arguments arguments(args, {"--folder", "--passphrase-fd"}, {"--json"});
    if (!arguments.Ok())
        return FailArguments(arguments.Error());
    if (!arguments.Words().empty())
        return Fail("tags takes no words besides its options: " + arguments.Words().front());
    PassphraseInput passphrases;
    DiarySession session;
    if (!OpenFolderDiary(arguments, DiarySession::Mode::Look, session, passphrases))
        return kExitError;
    const std::vector<TagCount> tags = ListTags(session.Rows());
    std::string out;
    // A tag holds letters, digits, marks, "_" and "-" only: nothing a JSON
    // string would need to escape.
    if (arguments.Has("--json")) {
        out = "{\"tags\": [";
        for (std::size_t i = 0; i < tags.size(); ++i)
            out += (i ? ", " : "") + std::string("{\"tag\": \"") + tags[i].tag +
                   "\", \"count\": " + std::to_string(tags[i].count) + "}";
        out += "]}\n";
    } else {
        for (const TagCount& tag : tags)
            out += std::to_string(tag.count) + " " + tag.tag + "\n";
    }
    if (!WriteOut(out))
        return Fail("cannot write to standard output");
    return kExitOk;
}

int RunTag(const CommandArgs& args)
{
    const Arguments arguments(args, {"--folder", "--passphrase-fd"}, {});
    if (!arguments.Ok())
        return FailArguments(arguments.Error());
    const std::vector<std::string>& words = arguments.Words();
    if (words.empty() || words[0] != "rename")
        return Fail("tag needs what to do: tag rename OLD NEW (see velmora --help)");
    if (words.size() != 3)
        return Fail("tag rename needs the old and the new name: tag rename OLD NEW");
    // The names are checked before the diary is opened: a wrong one changes nothing.
    const std::string oldTag = TagFromName(words[1]);
    const std::string newTag = TagFromName(words[2]);
    if (oldTag.empty())
        return Fail(words[1] + " is not a tag (" + kWhatATagIs + "); nothing was changed");
    if (newTag.empty())
        return Fail(words[2] + " is not a valid tag (" + kWhatATagIs + "); nothing was changed");
    PassphraseInput passphrases;
    DiarySession session;
    if (!OpenFolderDiary(arguments, DiarySession::Mode::Change, session, passphrases))
        return kExitError;
    const DiarySession::TagRename rename = session.RenameTag(oldTag, newTag);
    const int changed = rename.plan.Entries();
    if (changed > 0 && !rename.recorded)
        PrintNotes({"the rename could not be recorded in the journal beside vl.dat" +
                    (session.RecordFailure().Known() ? ": " + session.RecordFailure().Text() : std::string()) +
                    "; saving vl.dat instead"});
    if (!SaveFolderDiary(session))
        return kExitError;
    std::string out;
    if (rename.plan.merges)
        out = oldTag + " merged into " + newTag + ", a tag there already: " + Entries(changed) + " changed\n";
    else
        out = oldTag + " renamed to " + newTag + ": " + Entries(changed) + " changed\n";
    if (!WriteOut(out))
        return Fail("cannot write to standard output");
    return kExitOk;
}
