// The HTML report: every row through an entry template, all of them into a
// page template, written to "report.htm" and offered for viewing.
#include "app/DiaryDlg.h"
#include "platform/ui/Translation.h"
#include "platform/ui/MessageBox.h"
#include "report/ReportPage.h"
#include "report/ReportSize.h"
#include "platform/ui/Shell.h"
#include "app/WebAddresses.h"

void CDiaryDlg::OnOutput()
{
    UpdateData(TRUE);
    if (PlainReportAllowed())
        GenerateReport();
    UpdateData(FALSE);
}

void CDiaryDlg::GenerateReport()
{
    UpdateData(TRUE);
    RefreshEntryCount();
    const CString strOutside = LoadTextFile("ReportOutside.htm");
    const CString strInside = LoadTextFile("ReportInside.htm");

    // A page that would not fit in memory is refused before it is made, and
    // the fields get back what they held.
    const std::int64_t nLimit = ReportSizeLimit();
    const CString strDateBefore = m_strDate, strTitleBefore = m_strTitle, strTextBefore = m_strText;
    ReportRows rows;
    rows.count = m_list.GetItemCount();
    // The page is made from the list's own texts, which nothing changes
    // while it is made; the fields end up holding the last row, as if every
    // row had passed through them on its way.
    rows.row = [this](int i) {
        return ReportRowTexts{m_list.GetItemTextView(i, 0), m_list.GetItemTextView(i, 1), m_list.GetItemTextView(i, 2)};
    };
    ReportPage page;
    if (!MakeReportPage(strOutside.view(), strInside.view(), rows, m_nEntries, ReportFooter(VELMORA_HOME_PAGE).view(),
                        nLimit, page)) {
        m_strDate = strDateBefore;
        m_strTitle = strTitleBefore;
        m_strText = strTextBefore;
        UpdateData(FALSE);
        const CString strMessage =
            AfxArgs(AfxTr("CDiaryDlg", "The report would be too large (more than %1 MB), so no page was written.\n\n"
                                       "Check titles and texts for report placeholders such as #TEXT#."),
                    {CString(std::to_string(static_cast<long long>(nLimit >> 20)))});
        MessageBox(strMessage, "Velmora", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (rows.count > 0)
        CopyRowToFields(rows.count - 1);

    m_strReportFile = "report.htm";
    std::vector<std::string_view> parts;
    for (const CString& part : page.parts)
        parts.push_back(part.view());
    if (SaveTextParts(m_strReportFile, parts) == 1) {
        const CString strQuestion = AfxArgs(
            AfxTr("CDiaryDlg", "Your Page Has Been Generated.\nYour page was written to:\n%1\nWould you like to view it?"),
            {m_strReportFile});
        if (AfxMessageBox(strQuestion, MB_YESNO, 0) == IDYES)
            ShellExecute(nullptr, "open", m_strReportFile, CString(), CString(), SW_HIDE);
    }
    UpdateData(FALSE);
}
