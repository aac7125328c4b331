#include "diary/VersionMerge.h"

#include <algorithm>

#include "diary/DiaryRead.h"
#include "diary/merge/DiaryMerge.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Sha256.h"

namespace {

// The rows of a version kept as a base, when it is still the one recorded.
bool BaseRows(const std::string& file, const std::string& hexHash, const DiaryCodec& codec,
              std::vector<DiaryEntryText>& rows)
{
    std::string textHash, error;
    return !file.empty() && ReadVersionRows(file, codec, rows, textHash, error) && Sha256::Hex(textHash) == hexHash;
}

void Take(VersionMergeOutcome& outcome, MergeResult&& result, const std::string& label)
{
    outcome.added += result.added;
    outcome.removed += result.removed;
    outcome.changedEntries += result.changed;
    outcome.conflicts += result.conflicts;
    if (result.conflicts > 0)
        outcome.conflictLabels.push_back(OtherVersionMark(label));
    outcome.changed = outcome.changed || result.Changed();
    outcome.rows = std::move(result.rows);
}

}  // namespace

std::string VersionMergeOutcome::Message() const
{
    const auto entries = [](int n) { return std::to_string(n) + (n == 1 ? " entry" : " entries"); };
    std::string names;
    for (const OtherVersionFile& copy : taken)
        names += (names.empty() ? "" : ", ") + BaseNameOf(copy.path);
    std::string text;
    if (taken.empty() && !unreadable.empty()) {
        // Only copies that could not be read: nothing was merged.
        for (const std::string& name : unreadable)
            text += (text.empty() ? "" : "\n\n") + name + " could not be merged and was left as it is.";
        return text;
    }
    if (!taken.empty()) {
        text = "Merged " + entries(added + changedEntries + removed) + " from another version of the diary (" +
               names + ").";
        if (added + changedEntries + removed == 0)
            text = "Another version of the diary (" + names + ") held nothing new.";
    } else {
        text = "vl.dat was changed by another program while Velmora was open; its changes (" +
               entries(added + changedEntries + removed) + ") were merged into yours.";
    }
    if (conflicts > 0) {
        std::string marks;
        for (const std::string& mark : conflictLabels)
            marks += (marks.empty() ? "" : " or") + mark;
        text += "\n\n" + entries(conflicts) + (conflicts == 1 ? " was" : " were") +
                " changed on both sides: both versions are in the list, the other one's title marked" + marks + ".";
    }
    if (withoutBase)
        text += "\n\nWhat the versions had in common was not known, so every entry of both was kept: an entry "
                "removed or changed on one side may show twice.";
    for (const std::string& name : unreadable)
        text += "\n\n" + name + " could not be merged and was left as it is.";
    return text;
}

VersionMergeOutcome MergeWaitingVersions(std::vector<DiaryEntryText> ours, const DiaryCodec& codec,
                                         const MergeBase& base)
{
    VersionMergeOutcome outcome;
    const std::vector<OtherVersionFile> waiting = FindOtherVersions();
    outcome.rows = std::move(ours);
    if (waiting.empty())
        return outcome;
    std::vector<DiaryEntryText> baseRows;
    const bool haveBase = BaseRows(base.BaseFile(), base.BaseTextHash(), codec, baseRows);
    for (const OtherVersionFile& copy : waiting) {
        std::vector<DiaryEntryText> theirs;
        std::string textHash, error;
        if (!ReadVersionRows(copy.path, codec, theirs, textHash, error)) {
            outcome.unreadable.push_back(copy.path);
            continue;
        }
        // Velmora's own conflict copies came from this computer's run: what
        // that run read is not known any more, so they merge as a union.
        const bool useBase = haveBase && copy.name.tool != ConflictCopyName::Velmora;
        outcome.withoutBase = outcome.withoutBase || !useBase;
        Take(outcome, MergeDiaries(useBase ? &baseRows : nullptr, std::move(outcome.rows), theirs, copy.name.label),
             copy.name.label);
        outcome.taken.push_back(copy);
    }
    return outcome;
}

VersionMergeOutcome MergeChangedDiary(std::vector<DiaryEntryText> ours, const std::string& diskFile,
                                      const std::string* readText, const DiaryCodec& codec, const MergeBase& base)
{
    VersionMergeOutcome outcome;
    outcome.rows = std::move(ours);
    std::vector<DiaryEntryText> theirs;
    std::string textHash, error;
    if (!ReadVersionRows(diskFile, codec, theirs, textHash, error)) {
        outcome.unreadable.push_back(diskFile);
        return outcome;
    }
    // What this run read; else this computer's base, older, but both
    // versions grew from it.
    std::vector<DiaryEntryText> baseRows;
    bool haveBase = false;
    if (readText) {
        std::vector<DiaryEntryText> fileOrder;
        ReadDiaryText(*readText, [&](DiaryEntryText& entry) { fileOrder.push_back(std::move(entry)); });
        baseRows.assign(std::make_move_iterator(fileOrder.rbegin()), std::make_move_iterator(fileOrder.rend()));
        haveBase = true;
    } else {
        haveBase = BaseRows(base.BaseFile(), base.BaseTextHash(), codec, baseRows);
    }
    outcome.withoutBase = !haveBase;
    Take(outcome, MergeDiaries(haveBase ? &baseRows : nullptr, std::move(outcome.rows), theirs, "other program"),
         "other program");
    return outcome;
}
