// Renaming a tag (or merging it into another): every occurrence of the tag
// in titles and texts is replaced by the new one, and nothing else of an
// entry changes. The plan is a group of row updates that the session makes
// and journals as one edit.
#pragma once

#include <string>
#include <string_view>

#include "diary/EditJournal.h"
#include "diary/RowEditor.h"
#include "diary/find/TextFold.h"

// `text` with each tag whose key is `oldKey` replaced by `newTag`, appended
// to `out`; the number of tags replaced (0: `out` is left as it was).
int ReplaceTag(std::string_view text, std::string_view oldKey, FoldMode mode, std::string_view newTag,
               std::string& out);

struct TagRenamePlan {
    enum class Status {
        Ok,
        InvalidOld,  // the old name is not a tag
        InvalidNew,  // the new name is not a tag
    };
    Status status = Status::Ok;
    std::string oldTag, newTag;  // with their "#"
    bool merges = false;         // another tag than the old one is spelt like the new one already
    JournalEdit edit;            // a group of the rows' updates; empty when nothing changes
    int Entries() const { return static_cast<int>(edit.parts.size()); }
};

// What renaming `oldName` to `newName` (each with or without its "#") does
// to the rows; tags compare as Find compares them in `mode`.
TagRenamePlan PlanTagRename(const RowEditor& rows, std::string_view oldName, std::string_view newName,
                            FoldMode mode = FoldMode::Caseless);
