// velmora import: the entries of another diary, oldest first, each on top.
#include <cstdint>
#include <cstdio>
#include <unordered_map>

#include "app/cli/Arguments.h"
#include "app/cli/Commands.h"
#include "app/cli/PassphraseInput.h"
#include "diary/DiarySession.h"
#include "diary/interchange/Import.h"

namespace {

std::size_t EntryHash(const DiaryEntryText& entry)
{
    const std::hash<std::string_view> hash;
    std::size_t h = hash(entry.strDate.view());
    h = h * 1000003u ^ hash(entry.strTitle.view());
    return h * 1000003u ^ hash(entry.strText.view());
}

bool SameEntry(const DiaryEntryText& a, const DiaryEntryText& b)
{
    return a.strDate == b.strDate && a.strTitle == b.strTitle && a.strText == b.strText;
}

// The entries already there, found by a hash of all three texts: an import
// of many entries into a large diary stays linear.
class EntryIndex {
public:
    explicit EntryIndex(const DiaryRows& rows)
    {
        for (int i = 0; i < rows.RowCount(); ++i)
            Add(rows.Row(i));
    }
    bool Has(const DiaryEntryText& entry) const
    {
        const auto range = m_index.equal_range(EntryHash(entry));
        for (auto it = range.first; it != range.second; ++it) {
            if (SameEntry(*it->second, entry))
                return true;
        }
        return false;
    }
    // `entry` must stay where it is (rows in a deque do, as rows go on top).
    void Add(const DiaryEntryText& entry) { m_index.emplace(EntryHash(entry), &entry); }

private:
    std::unordered_multimap<std::size_t, const DiaryEntryText*> m_index;
};

}  // namespace

int RunImport(const CommandArgs& args)
{
    const Arguments arguments(args, {"--folder", "--passphrase-fd"}, {});
    if (!arguments.Ok())
        return FailArguments(arguments.Error());
    if (arguments.Words().size() != 2)
        return Fail("import needs a format and a path: velmora import FORMAT PATH (see velmora --help)");
    ImportFormat format{};
    const std::string& formatName = arguments.Words()[0];
    if (!ParseImportFormat(formatName, &format)) {
        std::string known;
        for (std::string_view name : ImportFormatNames())
            known += (known.empty() ? "" : ", ") + std::string(name);
        return Fail("unknown import format " + formatName + " (" + known + ")");
    }
    // The source is named from where the command was started.
    ImportResult imported = ImportDiary(format, arguments.Words()[1]);
    if (!imported.ok)
        return Fail(imported.error);
    PassphraseInput passphrases;
    DiarySession session;
    if (!OpenFolderDiary(arguments, DiarySession::Mode::Change, session, passphrases))
        return kExitError;
    DiaryRows& rows = session.Rows();
    EntryIndex index(rows);
    std::int64_t added = 0;
    std::int64_t skipped = 0;
    for (const DiaryEntryText& entry : imported.entries) {
        if (index.Has(entry)) {
            ++skipped;
            continue;
        }
        rows.InsertTop(entry.strDate, entry.strTitle, entry.strText);
        index.Add(rows.Row(0));
        ++added;
    }
    imported.entries.clear();
    // Saved at once, unrecorded: the source is still there should this be
    // cut short.
    if (!SaveFolderDiary(session))
        return kExitError;
    const auto plural = [](std::int64_t n) { return n == 1 ? " entry" : " entries"; };
    std::printf("Imported %lld%s, skipped %lld%s already in the diary.\n", static_cast<long long>(added), plural(added),
                static_cast<long long>(skipped), skipped == 1 ? " entry that was" : " entries that were");
    return std::fflush(stdout) == 0 ? kExitOk : kExitError;
}
