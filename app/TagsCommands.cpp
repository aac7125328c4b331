// Tags: the system menu's item, its window and the rename through the session.
#include <algorithm>
#include <chrono>

#include "app/DiaryDlg.h"
#include "app/EntryFinder.h"
#include "app/ListRows.h"
#include "app/TagsPanel.h"
#include "diary/tags/TagRename.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextPrompt.h"
#include "platform/ui/Translation.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// What one turn of the event loop may spend counting.
constexpr auto kCountSlice = 8ms;

}  // namespace

void CDiaryDlg::SetUpTags()
{
    // After Find.
    if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
        CString strTagsMenu;
        strTagsMenu.LoadString(IDS_TAGS);
        pSysMenu->AppendMenu(MF_STRING, IDM_TAGS, strTagsMenu);
    }
}

CTagsPanel& CDiaryDlg::Tags()
{
    if (!m_pTags)
        m_pTags = std::make_unique<CTagsPanel>(*this);
    return *m_pTags;
}

void CDiaryDlg::OnTags()
{
    Tags().Open();
}

DiarySession::TagRename CDiaryDlg::RenameTag(const CString& strOld, const CString& strNew)
{
    // Fields that still show the selected entry as it was follow the rename:
    // Update would otherwise write the old tag back.
    UpdateData(TRUE);
    const int nRow = m_list.GetSelectionMark();
    const bool bFieldsShowRow = nRow >= 0 && nRow < m_list.GetItemCount() &&
                                m_strTitle == m_list.GetItemText(nRow, 1) && m_strText == m_list.GetItemText(nRow, 2);
    DiarySession::TagRename rename = m_session.RenameTag(strOld.view(), strNew.view());
    if (rename.plan.Entries() > 0) {
        if (!rename.recorded)
            TellNotRecorded();
        AutoSizeColumns();
        if (bFieldsShowRow) {
            m_strTitle = m_list.GetItemText(nRow, 1);
            m_strText = m_list.GetItemText(nRow, 2);
            UpdateData(FALSE);
        }
    }
    return rename;
}

CTagsPanel::CTagsPanel(CDiaryDlg& dlg) : m_dlg(dlg), m_window(&dlg)
{
    m_window.onChoose = [this] { Chosen(); };
    m_window.onRename = [this] { Rename(); };
}

void CTagsPanel::Open()
{
    m_window.Open();
    Recount();
}

void CTagsPanel::ListEdited()
{
    if (m_window.IsOpen())
        Recount();
}

void CTagsPanel::Recount()
{
    m_tally = std::make_unique<TagTally>();
    m_nextRow = 0;
    m_version = m_dlg.m_list.GetModificationCount();
    m_window.SetStatus(AfxTr("TagsWindow", "Counting tags..."));
    m_counting.Start([this] { return CountSlice(); });
}

bool CTagsPanel::CountSlice()
{
    const CListCtrl& list = m_dlg.m_list;
    if (m_version != list.GetModificationCount()) {
        // The list changed under the count: count it again as it is now.
        m_tally = std::make_unique<TagTally>();
        m_nextRow = 0;
        m_version = list.GetModificationCount();
    }
    const Clock::time_point deadline = Clock::now() + kCountSlice;
    const int rows = list.GetItemCount();
    while (m_nextRow < rows) {
        const int end = std::min(rows, m_nextRow + 1024);
        for (; m_nextRow < end; ++m_nextRow)
            m_tally->AddEntry(list.GetItemTextView(m_nextRow, 1), list.GetItemTextView(m_nextRow, 2));
        if (Clock::now() >= deadline)
            return false;
    }
    std::vector<CTagsWindow::Item> items;
    for (const TagCount& tag : m_tally->Result())
        items.push_back({CString(tag.tag), tag.count});
    m_tally.reset();
    m_window.SetItems(items);
    const int nTags = static_cast<int>(items.size());
    const CString strCount = AfxTr("TagsWindow", "%n tags", "%n tag", nTags);
    //: The status line: the count of tags; what the last rename did.
    m_window.SetStatus(m_strDone.IsEmpty() ? strCount : AfxArgs(AfxTr("TagsWindow", "%1; %2"), {strCount, m_strDone}));
    m_strDone = CString();
    return true;
}

void CTagsPanel::Chosen()
{
    const std::vector<CString> chosen = m_window.GetChosen();
    if (chosen.empty())
        return;
    // The entries that carry all of them, through Find.
    CString query;
    for (const CString& tag : chosen)
        query += (query.IsEmpty() ? CString() : CString(" ")) + tag;
    m_dlg.Finder().FindText(query);
    m_window.Activate();
}

void CTagsPanel::Rename()
{
    const std::vector<CString> chosen = m_window.GetChosen();
    if (chosen.empty())
        return;
    const CString& strOld = chosen.front();
    const std::optional<CString> strName = AfxAskText(
        &m_dlg, AfxTr("TagsWindow", "Rename Tag"),
        AfxArgs(AfxTr("TagsWindow", "New name of %1 (a tag of that name already there merges with it):"), {strOld}), strOld);
    if (!strName)
        return;
    const ListRows rows(m_dlg.m_list);
    const TagRenamePlan plan = PlanTagRename(rows, strOld.view(), strName->view());
    if (plan.status != TagRenamePlan::Status::Ok) {
        AfxShowMessageBox(&m_dlg,
                          AfxArgs(AfxTr("TagsWindow", "%1 is not a valid tag.\n\nA tag is # followed by letters, digits, _ "
                                                      "or -, at least one of them a letter.\n\nNothing was changed."),
                                  {*strName}),
                          "Velmora", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (plan.Entries() == 0) {
        AfxShowMessageBox(&m_dlg,
                          AfxArgs(AfxTr("TagsWindow", "No entry changes: %1 is spelt %2 everywhere already."),
                                  {strOld, CString(plan.newTag)}),
                          "Velmora", MB_OK | MB_ICONASTERISK);
        return;
    }
    const CString strNew(plan.newTag);
    const CString strQuestion =
        plan.merges ? AfxArgs(AfxTr("TagsWindow", "%1 is a tag already: %2 will be merged into it.\n\nChange %n entries?",
                                    "%1 is a tag already: %2 will be merged into it.\n\nChange %n entry?", plan.Entries()),
                              {strNew, strOld})
                    : AfxArgs(AfxTr("TagsWindow", "Rename %1 to %2 in %n entries?", "Rename %1 to %2 in %n entry?",
                                    plan.Entries()),
                              {strOld, strNew});
    if (AfxShowMessageBox(&m_dlg, strQuestion, "Velmora", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const DiarySession::TagRename rename = m_dlg.RenameTag(strOld, *strName);
    m_strDone =
        AfxArgs(plan.merges ? AfxTr("TagsWindow", "%1 merged into %2: %n entries changed", "%1 merged into %2: %n entry changed",
                                    rename.plan.Entries())
                            : AfxTr("TagsWindow", "%1 renamed to %2: %n entries changed", "%1 renamed to %2: %n entry changed",
                                    rename.plan.Entries()),
                {strOld, strNew});
    Recount();
}
