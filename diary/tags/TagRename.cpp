#include "diary/tags/TagRename.h"

#include "diary/tags/TagScan.h"

namespace {

// Whether a tag in `text` other than one of `oldKey` has the key `newKey`.
bool HasOtherTag(std::string_view text, const std::string& oldKey, const std::string& newKey, FoldMode mode,
                 std::string& scratch)
{
    bool found = false;
    ScanTags(text, [&](TagSpan span) {
        if (found)
            return;
        scratch.clear();
        FoldText(text.substr(span.begin, span.end - span.begin), mode, scratch);
        found = scratch == newKey && scratch != oldKey;
    });
    return found;
}

}  // namespace

int ReplaceTag(std::string_view text, std::string_view oldKey, FoldMode mode, std::string_view newTag,
               std::string& out)
{
    const std::size_t start = out.size();
    std::string folded;
    std::size_t copied = 0;
    int replaced = 0;
    ScanTags(text, [&](TagSpan span) {
        folded.clear();
        FoldText(text.substr(span.begin, span.end - span.begin), mode, folded);
        if (folded != oldKey)
            return;
        out.append(text.substr(copied, span.begin - copied));
        out.append(newTag);
        copied = span.end;
        ++replaced;
    });
    if (replaced == 0) {
        out.resize(start);
        return 0;
    }
    out.append(text.substr(copied));
    return replaced;
}

TagRenamePlan PlanTagRename(const RowEditor& rows, std::string_view oldName, std::string_view newName, FoldMode mode)
{
    TagRenamePlan plan;
    plan.edit.kind = JournalEdit::Group;
    plan.oldTag = TagFromName(oldName);
    plan.newTag = TagFromName(newName);
    if (plan.oldTag.empty()) {
        plan.status = TagRenamePlan::Status::InvalidOld;
        return plan;
    }
    if (plan.newTag.empty()) {
        plan.status = TagRenamePlan::Status::InvalidNew;
        return plan;
    }
    const std::string oldKey = TagKey(plan.oldTag, mode);
    const std::string newKey = TagKey(plan.newTag, mode);
    std::string title, text, scratch;
    const int n = rows.RowCount();
    for (int row = 0; row < n; ++row) {
        const std::string_view rowTitle = rows.CellText(row, 1);
        const std::string_view rowText = rows.CellText(row, 2);
        if (!plan.merges && newKey != oldKey)
            plan.merges = HasOtherTag(rowTitle, oldKey, newKey, mode, scratch) ||
                          HasOtherTag(rowText, oldKey, newKey, mode, scratch);
        title.clear();
        text.clear();
        const int inTitle = ReplaceTag(rowTitle, oldKey, mode, plan.newTag, title);
        const int inText = ReplaceTag(rowText, oldKey, mode, plan.newTag, text);
        if (inTitle == 0 && inText == 0)
            continue;
        const CString strTitle = inTitle ? CString(title) : CString(rowTitle);
        const CString strText = inText ? CString(text) : CString(rowText);
        // A tag spelt as the new one already is no change.
        if (strTitle.view() == rowTitle && strText.view() == rowText)
            continue;
        plan.edit.parts.push_back({JournalEdit::Update, row, 0, CString(rows.CellText(row, 0)), strTitle, strText});
    }
    return plan;
}
