#include "diary/tags/TagRename.h"

#include <unordered_map>

#include "diary/tags/TagScan.h"

namespace {

// What a spelling of a tag is to a rename, each spelling folded once: the
// same few tags are met again and again in a diary.
class TagClassifier {
public:
    enum Kind : char { Other,
                       Old,
                       New };
    TagClassifier(std::string oldKey, std::string newKey, FoldMode mode)
        : m_oldKey(std::move(oldKey)), m_newKey(std::move(newKey)), m_mode(mode)
    {
    }
    Kind Of(std::string_view tag)
    {
        const auto found = m_known.find(tag);
        if (found != m_known.end())
            return found->second;
        m_folded.clear();
        FoldText(tag, m_mode, m_folded);
        const Kind kind = m_folded == m_oldKey ? Old : m_folded == m_newKey ? New
                                                                            : Other;
        m_known.emplace(std::string(tag), kind);
        return kind;
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Kind, Hash, std::equal_to<>> m_known;
    std::string m_oldKey, m_newKey, m_folded;
    FoldMode m_mode;
};

// `text` with the old tag replaced appended to `out`; how many were. `sawNew`
// is set when another tag is spelt like the new one.
int Replace(std::string_view text, TagClassifier& classify, std::string_view newTag, std::string& out, bool& sawNew)
{
    const std::size_t start = out.size();
    std::size_t copied = 0;
    int replaced = 0;
    ScanTags(text, [&](TagSpan span) {
        const TagClassifier::Kind kind = classify.Of(text.substr(span.begin, span.end - span.begin));
        sawNew = sawNew || kind == TagClassifier::New;
        if (kind != TagClassifier::Old)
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

}  // namespace

int ReplaceTag(std::string_view text, std::string_view oldKey, FoldMode mode, std::string_view newTag,
               std::string& out)
{
    TagClassifier classify(std::string(oldKey), std::string(), mode);
    bool sawNew = false;
    return Replace(text, classify, newTag, out, sawNew);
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
    // The new tag compared apart only when it is another tag than the old one.
    TagClassifier classify(oldKey, newKey == oldKey ? std::string() : newKey, mode);
    std::string title, text;
    const int n = rows.RowCount();
    for (int row = 0; row < n; ++row) {
        const std::string_view rowTitle = rows.CellText(row, 1);
        const std::string_view rowText = rows.CellText(row, 2);
        title.clear();
        text.clear();
        const int inTitle = Replace(rowTitle, classify, plan.newTag, title, plan.merges);
        const int inText = Replace(rowText, classify, plan.newTag, text, plan.merges);
        if (inTitle == 0 && inText == 0)
            continue;
        // A tag spelt as the new one already is no change.
        if ((inTitle == 0 || title == rowTitle) && (inText == 0 || text == rowText))
            continue;
        plan.edit.parts.push_back({JournalEdit::Update, row, 0, CString(rows.CellText(row, 0)),
                                   inTitle ? CString(std::move(title)) : CString(rowTitle),
                                   inText ? CString(std::move(text)) : CString(rowText)});
        title = std::string();
        text = std::string();
    }
    return plan;
}
