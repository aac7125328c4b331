// CPassphraseDlg: the passphrase of an encrypted diary (IDD_PASSPHRASE), or
// a new one typed twice (IDD_NEW_PASSPHRASE), under a prompt that says what
// it is for. What is typed goes from the field straight into a Passphrase,
// never through a CString, and the fields are wiped however the dialog ends.
#pragma once

#include <optional>
#include <string>

#include "diary/DiaryUnlock.h"
#include "diary/crypto/Passphrase.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CPassphraseDlg : public CDialog {
public:
    CPassphraseDlg(UINT nIDTemplate, const CString& strPrompt, CWnd* pParent = nullptr);
    ~CPassphraseDlg() override;

    BOOL OnInitDialog() override;
    // Takes what was typed; a new passphrase must not be empty and must be
    // typed the same twice, else a box says so and the dialog stays.
    void OnOK() override;
    void OnDestroy();

    // What was typed, once OK ended the dialog.
    std::optional<Passphrase> TakePassphrase();

    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

private:
    // The field's text; the field is emptied. nullopt when it is too long.
    std::optional<Passphrase> TakeField(int nID);

    CString m_strPrompt;
    std::optional<Passphrase> m_passphrase;
};

// Asks for the passphrase of "vl.dat" until one opens its key, saying
// "Wrong passphrase" each time one does not: the unlock (Ok, or what the
// file is when it cannot be unlocked), or nullopt on Cancel.
std::optional<DiaryUnlock> AskDiaryPassphrase(CWnd* pParent, const CString& strPrompt);

// Asks for a new passphrase, twice; nullopt on Cancel.
std::optional<Passphrase> AskNewPassphrase(CWnd* pParent, const CString& strPrompt);
