// Taking other versions of the diary into this one, entry by entry (see
// diary/merge/DiaryMerge.h for the rules): the copies a sync tool left
// beside "vl.dat", Velmora's own conflict copies, and a "vl.dat" another
// program wrote while this run had it open.
#pragma once

#include <string>
#include <vector>

#include "diary/DiaryCodec.h"
#include "diary/MergeBase.h"
#include "diary/OtherVersions.h"

// A merge may take out at most this many entries, and at most a tenth of
// the diary (or one entry), without the user's answer: a sync tool's
// damaged or partial copy must not empty the diary.
constexpr int kRemovalsWithoutAsking = 10;
bool RemovesTooMany(int removed, int entriesBefore);

struct VersionMergeOutcome {
    bool changed = false;                 // `rows` differ from ours
    std::vector<DiaryEntryText> rows;     // the merged list, top row first
    std::vector<OtherVersionFile> taken;  // copies merged (to set aside once the result is saved)
    std::vector<std::string> unreadable;  // copies that could not be opened: left as they are
    struct NotWhole {
        OtherVersionFile copy;
        std::string why;       // one line
        std::string setAside;  // where it went, once moved
    };
    std::vector<NotWhole> notWhole;  // no whole diary this Velmora reads: set aside, nothing merged
    struct HeldBack {
        OtherVersionFile copy;
        int removed = 0;        // entries its merge would take out
        int entriesBefore = 0;  // of so many
    };
    std::vector<HeldBack> heldBack;  // would remove too many entries: not merged without an answer
    std::string keptBefore;          // where the diary as it was before a merge that removed entries is kept
    int added = 0, removed = 0, changedEntries = 0, conflicts = 0;
    std::vector<std::string> conflictLabels;  // the marks of the entries in conflict, one per other side
    bool withoutBase = false;                 // some merge had no base: a union
    // What the user is told ("Merged 3 entries from another computer (...)").
    std::string Message() const;
};

// Merges the versions waiting beside "vl.dat" (FindOtherVersions) into
// `ours` against this computer's base.
// With `allowManyRemovals` false, a copy whose merge would remove too many
// entries is held back (`heldBack`), not merged.
VersionMergeOutcome MergeWaitingVersions(std::vector<DiaryEntryText> ours, const DiaryCodec& codec,
                                         const MergeBase& base, bool allowManyRemovals = false);

// Merges `diskFile` (a "vl.dat" another program put in place while this run
// had it open) into `ours`, against `readText` (what this run read), or
// this computer's base when that is not known.
VersionMergeOutcome MergeChangedDiary(std::vector<DiaryEntryText> ours, const std::string& diskFile,
                                      const std::string* readText, const DiaryCodec& codec, const MergeBase& base);
