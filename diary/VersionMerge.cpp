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

bool RemovesTooMany(int removed, int entriesBefore)
{
    // One entry is never asked about (it is kept all the same, as every
    // removal of a merge is).
    return removed > kRemovalsWithoutAsking || (removed > 1 && static_cast<long long>(removed) * 10 > entriesBefore);
}

std::string VersionMergeOutcome::Message() const
{
    const auto entries = [](int n) { return std::to_string(n) + (n == 1 ? " entry" : " entries"); };
    std::string names;
    for (const OtherVersionFile& copy : taken)
        names += (names.empty() ? "" : ", ") + BaseNameOf(copy.path);
    const int merged = added + changedEntries + removed;
    std::string text;
    if (taken.empty() && !unreadable.empty() && notWhole.empty() && heldBack.empty()) {
        // Only copies that could not be read: nothing was merged.
        for (const std::string& name : unreadable)
            text += (text.empty() ? "" : "\n\n") + name + " could not be merged and was left as it is.";
        return text;
    }
    if (!taken.empty()) {
        text = "Merged " + entries(merged) + " from another version of the diary (" + names + ").";
        if (merged == 0)
            text = "Another version of the diary (" + names + ") held nothing new.";
    } else if (notWhole.empty() && heldBack.empty()) {
        text = "vl.dat was changed by another program while Velmora was open; its changes (" + entries(merged) +
               ") were merged into yours.";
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
    if (removed > 0 && !keptBefore.empty())
        text += "\n\nThe merge removed " + entries(removed) + "; the diary as it was before is kept as " +
                keptBefore + ".";
    for (const std::string& name : unreadable)
        text += "\n\n" + name + " could not be merged and was left as it is.";
    for (const NotWhole& copy : notWhole)
        text += "\n\n" + copy.why + ", so nothing was merged from it" +
                (copy.setAside.empty() ? std::string(".") : "; it was moved to " + copy.setAside + ".");
    for (const HeldBack& copy : heldBack)
        text += "\n\nMerging " + copy.copy.path + " would remove " + std::to_string(copy.removed) + " of the " +
                entries(copy.entriesBefore) + " of the diary, so it was not merged.";
    while (text.starts_with("\n"))
        text.erase(0, 1);
    return text;
}

VersionMergeOutcome MergeWaitingVersions(std::vector<DiaryEntryText> ours, const DiaryCodec& codec,
                                         const MergeBase& base, bool allowManyRemovals)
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
        bool notWhole = false;
        if (!ReadVersionRows(copy.path, codec, theirs, textHash, error, &notWhole)) {
            if (notWhole)
                outcome.notWhole.push_back({copy, error, {}});
            else
                outcome.unreadable.push_back(copy.path);
            continue;
        }
        // Velmora's own conflict copies came from this computer's run: what
        // that run read is not known any more, so they merge as a union.
        const bool useBase = haveBase && copy.name.tool != ConflictCopyName::Velmora;
        const int entriesBefore = static_cast<int>(outcome.rows.size());
        MergeResult result = MergeDiaries(useBase ? &baseRows : nullptr, outcome.rows, theirs, copy.name.label);
        if (!allowManyRemovals && RemovesTooMany(result.removed, entriesBefore)) {
            outcome.heldBack.push_back({copy, result.removed, entriesBefore});
            continue;
        }
        outcome.withoutBase = outcome.withoutBase || !useBase;
        Take(outcome, std::move(result), copy.name.label);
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
