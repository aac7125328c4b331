// Merging another version of the diary (a sync tool's conflict copy, the
// file another program wrote) into this one, entry by entry, so that no
// entry written anywhere is lost and only real conflicts need the user.
//
// Entries are matched by date and title, and among entries of one date and
// title by text: equal texts pair first; a new text pairs with a base entry
// whose text that side no longer has, the other side's same change first,
// then in list order. Equal entries count as one. Against the base (the
// version both came from):
//   added on either side                      -> added
//   removed on one side, unchanged on other   -> removed
//   changed on one side only                  -> the change
//   the same change on both                   -> once
//   changed differently on both               -> ours, and theirs directly
//                                                below it, title marked
//   changed there, removed here               -> theirs, title marked
//   changed here, removed there               -> ours, as it is
// A changed title is a removal and an addition. A marked version goes in
// once, and not again when the list or the base holds it already (an
// earlier merge of the same version put it in). Without a base the merge is
// a union: every entry of both, exact duplicates once (our own rows are
// never taken out).
//
// The list keeps our order. Entries that come from the other side are placed
// by date: in a list that runs newest first (the usual), above the first of
// our rows that is older, scanning down; in one that runs oldest first, above
// the first that is newer; at the end when there is none. Those that meet in
// one place are ordered by date the same way, then in their own order.
// Dates, titles and texts are compared as bytes. Merging the result again
// with the same base and other side gives the result unchanged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/io/CString.h"
#include "diary/DiaryFormat.h"

struct MergeResult {
    std::vector<DiaryEntryText> rows;  // the merged list, top row first
    // What the merge did to our list:
    int added = 0;      // entries of the other side put in
    int removed = 0;    // entries taken out, removed there and unchanged here
    int changed = 0;    // entries that took the other side's change
    int conflicts = 0;  // entries of the other side put in with a marked title
    // Entries changed here that the other side removed: kept as they are.
    int keptChanged = 0;

    // Whether rows differ from our list.
    bool Changed() const { return added + removed + changed + conflicts > 0; }
};

// The mark after the title of the other side's version of an entry in
// conflict: " [other version: <label>]" (control characters of the label as
// spaces, so that the title stays one line).
std::string OtherVersionMark(std::string_view label);
CString OtherVersionTitle(const CString& strTitle, std::string_view label);

// Merges `theirs` into `ours` against `base` (nullptr: none known, a union).
// Rows are in list order, top row first. `theirLabel` names the other side
// in marked titles (a device id or a file name).
MergeResult MergeDiaries(const std::vector<DiaryEntryText>* base, const std::vector<DiaryEntryText>& ours,
                         const std::vector<DiaryEntryText>& theirs, std::string_view theirLabel);
// The same, moving our rows into the result instead of copying them (what
// is left of `ours` is unspecified).
MergeResult MergeDiaries(const std::vector<DiaryEntryText>* base, std::vector<DiaryEntryText>&& ours,
                         const std::vector<DiaryEntryText>& theirs, std::string_view theirLabel);
