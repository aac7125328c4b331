// The encrypted diary from the system menu: Encrypt Diary, Change
// Passphrase and Remove Encryption put "vl.dat" and every copy of it under
// a new key (or none) while the run goes on; and the box before Output
// writes an encrypted diary's entries into a plain page.
#include "app/DiaryDlg.h"
#include "app/PassphraseDlg.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Translation.h"
#include "platform/ui/WaitCursor.h"

namespace {

// The current passphrase, before the diary's key is replaced or dropped.
bool CurrentPassphraseGiven(CWnd* pParent)
{
    // Cancel gives no value and ends silently. Any status other than Ok means the passphrase could
    // not be checked, and the box says why. Only Ok lets the caller go on.
    const std::optional<DiaryUnlock> unlock = AskDiaryPassphrase(pParent, AfxTr("CDiaryDlg", "Type the diary's current passphrase."));
    if (!unlock)
        return false;
    if (unlock->status != DiaryCodec::Status::Ok) {
        AfxShowMessageBox(pParent,
                          AfxArgs(AfxTr("CDiaryDlg", "The passphrase cannot be checked against vl.dat. %1\n\nNothing was changed."),
                                  {CString(unlock->detail)}),
                          "Velmora", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

}  // namespace

// The three items are deleted first, so calling this again after a rekey adds no second copy. Then
// only the items that fit the current state are appended: Change Passphrase and Remove Encryption
// for an encrypted diary, Encrypt Diary otherwise.
void CDiaryDlg::ShowEncryptionItems()
{
    CMenu* pSysMenu = GetSystemMenu(FALSE);
    if (!pSysMenu)
        return;
    for (const UINT nID : {IDM_ENCRYPT_DIARY, IDM_CHANGE_PASSPHRASE, IDM_REMOVE_ENCRYPTION})
        pSysMenu->DeleteMenu(nID, MF_BYCOMMAND);
    const auto append = [pSysMenu](UINT nID, UINT nStringID) {
        CString strItem;
        strItem.LoadString(nStringID);
        pSysMenu->AppendMenu(MF_STRING, nID, strItem);
    };
    if (m_session.Encrypted()) {
        append(IDM_CHANGE_PASSPHRASE, IDS_CHANGE_PASSPHRASE);
        append(IDM_REMOVE_ENCRYPTION, IDS_REMOVE_ENCRYPTION);
    } else {
        append(IDM_ENCRYPT_DIARY, IDS_ENCRYPT_DIARY);
    }
}

// False tells the caller that the command is none of these three.
bool CDiaryDlg::OnEncryptionCommand(UINT nCommand)
{
    switch (nCommand) {
    case IDM_ENCRYPT_DIARY: OnEncryptDiary(); return true;
    case IDM_CHANGE_PASSPHRASE: OnChangePassphrase(); return true;
    case IDM_REMOVE_ENCRYPTION: OnRemoveEncryption(); return true;
    default: return false;
    }
}

// Returns null on Cancel, with nothing shown. It also returns null when no key can be derived,
// after a box ending with strNotDone. In both cases the callers then change nothing.
std::shared_ptr<const DiaryCodec> CDiaryDlg::CodecForNewPassphrase(const CString& strAsk, const CString& strNotDone)
{
    std::optional<Passphrase> passphrase = AskNewPassphrase(this, strAsk);
    if (!passphrase)
        return nullptr;
    std::shared_ptr<const DiaryCodec> codec;
    {
        // The wait cursor lasts only while the key is derived, so it is gone before any message
        // box.
        CWaitCursor wait;
        codec = NewSealedCodec(std::move(*passphrase));
    }
    if (!codec)
        Notify(AfxArgs(AfxTr("CDiaryDlg", "There is not enough memory to derive a key from the passphrase.\n\n%1"), {strNotDone}));
    return codec;
}

void CDiaryDlg::OnEncryptDiary()
{
    // No current passphrase is asked for here, since the diary is not yet encrypted.
    if (m_session.Encrypted() || !MayRekey())
        return;
    const CString strQuestion = AfxArgs(
        AfxTr("CDiaryDlg",
              "Encrypting locks this diary with a passphrase you choose. Without it nobody can open the diary, you "
              "included: a forgotten passphrase cannot be recovered, by Velmora or by anyone else.\n\n"
              "vl.dat is written encrypted at once. Then every backup, conflict and preserved copy in %1 is "
              "rewritten encrypted, one by one: the unencrypted version of each goes once its encrypted version is "
              "on disk.\n\nEncrypt the diary?"),
        {CString(kBackupFolder)});
    if (MessageBox(strQuestion, AfxTr("CDiaryDlg", "Encrypt Diary"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The new passphrase is asked for only after the user answers Yes.
    if (std::shared_ptr<const DiaryCodec> codec = CodecForNewPassphrase(
            AfxTr("CDiaryDlg", "Type the passphrase twice."), AfxTr("CDiaryDlg", "The diary was not encrypted.")))
        RekeyDiary(std::move(codec), AfxTr("CDiaryDlg", "The diary is encrypted."));
}

void CDiaryDlg::OnChangePassphrase()
{
    // The checks run in order and stop at the first refusal. A diary that could not be read never
    // leads to a passphrase prompt, and a wrong current passphrase never leads to a new one.
    if (!m_session.Encrypted() || !MayRekey() || !CurrentPassphraseGiven(this))
        return;
    if (std::shared_ptr<const DiaryCodec> codec =
            CodecForNewPassphrase(AfxTr("CDiaryDlg", "Type the new passphrase twice."),
                                  AfxTr("CDiaryDlg", "The passphrase was not changed.")))
        RekeyDiary(std::move(codec),
                   AfxTr("CDiaryDlg", "The passphrase is changed: the old one no longer opens the diary or its copies."));
}

void CDiaryDlg::OnRemoveEncryption()
{
    if (!m_session.Encrypted() || !MayRekey())
        return;
    const CString strQuestion =
        AfxArgs(AfxTr("CDiaryDlg", "Removing the encryption writes vl.dat unencrypted at once, and every backup, "
                                   "conflict and preserved copy in %1 is rewritten unencrypted: anyone who can read "
                                   "this folder can then read the diary.\n\nRemove the encryption?"),
                {CString(kBackupFolder)});
    // The question comes before the current passphrase, so answering No skips the prompt.
    if (MessageBox(strQuestion, AfxTr("CDiaryDlg", "Remove Encryption"), MB_YESNO | MB_ICONQUESTION) != IDYES ||
        !CurrentPassphraseGiven(this))
        return;
    RekeyDiary(PlainDiaryCodec(), AfxTr("CDiaryDlg", "The diary is no longer encrypted."));
}

// Returns true when the diary was read at start. Otherwise it tells the user and refuses, so none
// of the three commands rewrites a diary that could not be read.
bool CDiaryDlg::MayRekey()
{
    if (!m_session.Unreadable())
        return true;
    Notify(AfxTr("CDiaryDlg", "vl.dat could not be read when Velmora started, so it is left as it is.\n\nNothing was changed."));
    return false;
}

void CDiaryDlg::RekeyDiary(std::shared_ptr<const DiaryCodec> codec, const CString& strDone)
{
    CDiaryStore::RekeyReport report;
    {
        CWaitCursor wait;
        report = m_session.Rekey(std::move(codec));
    }
    // On failure the error is shown and the menu is left as it was.
    if (!report.ok) {
        Notify(AfxArgs(AfxTr("CDiaryDlg", "Nothing was changed: %1."), {CString(report.error)}));
        return;
    }
    // The menu is swapped only after success. After Encrypt Diary, for example, it offers Change
    // Passphrase and Remove Encryption.
    ShowEncryptionItems();
    CString strText = strDone;
    // The singular or plural text is chosen by report.rewritten: 1 gives "copy", 2 gives "copies".
    strText += "\n\n" + AfxArgs(AfxTr("CDiaryDlg", "vl.dat and %n copies in %1 were rewritten.",
                                      "vl.dat and %n copy in %1 were rewritten.", report.rewritten),
                                {CString(kBackupFolder)});
    if (!report.preserved.empty())
        strText += "\n\n" + AfxArgs(AfxTr("CDiaryDlg", "vl.dat held lines that Velmora does not understand. The file "
                                                       "as it was has been kept as %1."),
                                    {CString(report.preserved)});
    if (!report.leftAlone.empty()) {
        strText += "\n\n" + AfxTr("CDiaryDlg", "These files do not open with the diary's key, so they could not be "
                                               "rewritten and were left as they are:");
        for (const std::string& name : report.leftAlone)
            strText += "\n" + CString(name);
    }
    // The information icon is shown when nothing was left alone, the exclamation icon when some
    // file could not be rewritten.
    MessageBox(strText, "Velmora", MB_OK | (report.leftAlone.empty() ? MB_ICONASTERISK : MB_ICONEXCLAMATION));
}

bool CDiaryDlg::PlainReportAllowed()
{
    // A plain diary gets no question; an encrypted one is written out only after Yes.
    if (!m_session.Encrypted())
        return true;
    return MessageBox(AfxTr("CDiaryDlg", "This diary is encrypted, but the report is a plain page: report.htm will hold "
                                         "the diary unencrypted, readable by anyone who can read this folder.\n\nWrite "
                                         "the report?"),
                      "Velmora", MB_YESNO | MB_ICONQUESTION) == IDYES;
}
