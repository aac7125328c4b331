// The other versions of "vl.dat" that wait to be merged: the copies a sync
// tool leaves beside it when two computers changed it before they synced,
// and Velmora's own conflict copies in the backup folder that no merge has
// taken in yet. And reading any version of the diary into rows.
#pragma once

#include <string>
#include <vector>

#include "diary/DiaryCodec.h"
#include "diary/DiaryFormat.h"
#include "diary/merge/ConflictCopies.h"

struct OtherVersionFile {
    std::string path;  // relative to the diary's folder
    ConflictCopyName name;
};

// Oldest first (by modification time, then name), so that merging them in
// turn takes in the newest change last.
std::vector<OtherVersionFile> FindOtherVersions();

// Moves a copy that has been merged into the backup folder under a name no
// later search takes for a copy to merge, durably. `newName` gets it. A
// copy that was not merged (it is no whole diary) gets `notMergedMark` in
// its name.
bool SetMergedCopyAside(const OtherVersionFile& copy, std::string* newName, bool merged = true);

// The rows of a version of the diary (top row first, as the list shows
// them) and the hash of its text. False with `error` (one line) when it
// cannot be read or opened, or is no whole diary that Velmora understands
// (the writer would not give back its very bytes: an empty or cut file,
// text that is no diary, another encoding): such a file is never taken for
// a diary whose entries were removed.
// `pNotWhole` tells a file that was read but is no diary of this folder
// (to set aside) from one that could not be read (to leave as it is).
bool ReadVersionRows(const std::string& path, const DiaryCodec& codec, std::vector<DiaryEntryText>& rows,
                     std::string& textHash, std::string& error, bool* pNotWhole = nullptr);
