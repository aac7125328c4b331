#include "app/PassphraseDlg.h"

#include "diary/DiaryStore.h"
#include "platform/ui/EditField.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/Translation.h"

CPassphraseDlg::CPassphraseDlg(UINT nIDTemplate, const CString& strPrompt, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_strPrompt(strPrompt)
{
}

CPassphraseDlg::~CPassphraseDlg() = default;

const AFX_MSGMAP* CPassphraseDlg::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {
        ON_WM_DESTROY(&CPassphraseDlg::OnDestroy),
    };
    static const AFX_MSGMAP map = MakeMessageMap(CDialog::GetThisMessageMap(), entries);
    return &map;
}

const AFX_MSGMAP* CPassphraseDlg::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL CPassphraseDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_PASSPHRASE_PROMPT, m_strPrompt);
    return TRUE;  // the focus in the first field
}

std::optional<Passphrase> CPassphraseDlg::TakeField(int nID)
{
    EditField* field = FindEditField(nID);
    if (!field)
        return std::nullopt;
    std::optional<Passphrase> passphrase(std::in_place);
    bool bFits = true;
    field->TakeSecret([&](std::string_view bytes) { bFits = passphrase->Append(bytes); });
    if (!bFits)
        return std::nullopt;
    return passphrase;
}

void CPassphraseDlg::OnOK()
{
    const bool bTwice = FindEditField(IDC_PASSPHRASE_AGAIN) != nullptr;
    std::optional<Passphrase> first = TakeField(IDC_PASSPHRASE);
    std::optional<Passphrase> second = bTwice ? TakeField(IDC_PASSPHRASE_AGAIN) : std::nullopt;
    CString strProblem;
    if (!first || (bTwice && !second))
        strProblem = AfxArgs(AfxTr("CPassphraseDlg", "A passphrase may be at most %1 bytes long."),
                             {CString(std::to_string(static_cast<int>(Passphrase::kMaxBytes)))});
    else if (bTwice && first->empty())
        strProblem = AfxTr("CPassphraseDlg", "The passphrase cannot be empty.");
    else if (bTwice && !(*first == *second))
        strProblem = AfxTr("CPassphraseDlg", "The two passphrases are not the same. Type the passphrase twice again.");
    if (!strProblem.IsEmpty()) {
        MessageBox(strProblem, "Velmora", MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(IDC_PASSPHRASE);
        return;
    }
    m_passphrase = std::move(first);
    EndDialog(IDOK);
}

void CPassphraseDlg::OnDestroy()
{
    CDialog::OnDestroy();
    // Cancel, Escape and the close box leave what was typed in the fields.
    for (const int nID : {IDC_PASSPHRASE, IDC_PASSPHRASE_AGAIN}) {
        if (EditField* field = FindEditField(nID))
            field->TakeSecret([](std::string_view) {});
    }
}

std::optional<Passphrase> CPassphraseDlg::TakePassphrase()
{
    return std::exchange(m_passphrase, std::nullopt);
}

std::optional<DiaryUnlock> AskDiaryPassphrase(CWnd* pParent, const CString& strPrompt)
{
    const std::string start = DiaryFileStart();
    CString strAsk = strPrompt;
    for (;;) {
        CPassphraseDlg dlg(IDD_PASSPHRASE, strAsk, pParent);
        if (dlg.DoModal() != IDOK)
            return std::nullopt;
        std::optional<Passphrase> passphrase = dlg.TakePassphrase();
        if (!passphrase)
            return std::nullopt;
        CWaitCursor wait;  // the key takes a second to derive
        DiaryUnlock unlock = UnlockDiary(start, std::move(*passphrase));
        if (unlock.status != DiaryCodec::Status::WrongKey)
            return unlock;
        strAsk = AfxTr("CPassphraseDlg", "Wrong passphrase. Try again.");
    }
}

std::optional<Passphrase> AskNewPassphrase(CWnd* pParent, const CString& strPrompt)
{
    CPassphraseDlg dlg(IDD_NEW_PASSPHRASE, strPrompt, pParent);
    if (dlg.DoModal() != IDOK)
        return std::nullopt;
    return dlg.TakePassphrase();
}
