// Dialog templates: controls in tab order, positions and sizes in dialog units.
#include "res/Resources.h"
#include "res/resource.h"

namespace {

constexpr unsigned kChild = WS_CHILD | WS_VISIBLE;
constexpr unsigned kButton = kChild | WS_TABSTOP;
constexpr unsigned kLabel = kChild | WS_GROUP;

const DialogItemTemplate kMainItems[] = {
    {ControlKind::Edit, IDC_DATE, "", 31, 4, 198, 14, kChild | WS_TABSTOP | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL},
    {ControlKind::PushButton, IDC_SELECT, VL_TEXT("CDiaryDlg", "Select"), 230, 4, 26, 14, kButton},
    {ControlKind::Edit, IDC_TITLE, "", 31, 19, 224, 14, kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
    {ControlKind::Edit, IDC_TEXT, "", 31, 34, 224, 50,
     kChild | WS_TABSTOP | WS_BORDER | ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL | DL_SIZE_X},
    {ControlKind::ListView, IDC_LIST, "List1", 7, 85, 248, 91,
     kChild | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | DL_SIZE_X | DL_SIZE_Y},
    {ControlKind::PushButton, IDC_ADD, VL_TEXT("CDiaryDlg", "Add"), 262, 28, 50, 14, kButton | DL_MOVE_X},
    {ControlKind::PushButton, IDC_UPDATE, VL_TEXT("CDiaryDlg", "Update"), 262, 42, 50, 14, kButton | DL_MOVE_X},
    {ControlKind::PushButton, IDC_REMOVE, VL_TEXT("CDiaryDlg", "Remove"), 262, 56, 50, 14, kButton | DL_MOVE_X},
    {ControlKind::PushButton, IDC_CLEAR, VL_TEXT("CDiaryDlg", "Clear"), 262, 70, 50, 14, kButton | DL_MOVE_X},
    {ControlKind::PushButton, IDC_OUTPUT, VL_TEXT("CDiaryDlg", "Output"), 262, 90, 50, 14, kButton | DL_MOVE_X},
    {ControlKind::PushButton, IDC_HELP_BUTTON, VL_TEXT("CDiaryDlg", "Help"), 262, 147, 50, 14, kButton | DL_MOVE_X},
    {ControlKind::PushButton, 1 /* IDOK */, VL_TEXT("CDiaryDlg", "Quit"), 262, 4, 50, 14, kButton | BS_DEFPUSHBUTTON | DL_MOVE_X},
    {ControlKind::Static, -1, VL_TEXT("CDiaryDlg", "Date:"), 7, 7, 18, 8, kLabel},
    {ControlKind::Static, -1, VL_TEXT("CDiaryDlg", "Text:"), 7, 36, 17, 8, kLabel},
    {ControlKind::Edit, IDC_ENTRIES, "", 266, 126, 40, 14, kChild | WS_TABSTOP | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL | DL_MOVE_X},
    {ControlKind::Static, -1, VL_TEXT("CDiaryDlg", "Title:"), 7, 22, 16, 8, kLabel},
    {ControlKind::Static, -1, VL_TEXT("CDiaryDlg", "Entries:"), 266, 117, 24, 8, kLabel | DL_MOVE_X},
    {ControlKind::Static, IDC_FOOTER, VL_TEXT("CDiaryDlg", "Velmora v1.01 - a small diary"), 7, 180, 208, 8, kLabel | DL_MOVE_Y},
};

const DialogItemTemplate kDateSelectItems[] = {
    {ControlKind::MonthCalendar, IDC_CALENDAR, "MonthCalendar1", 7, 7, 134, 97, kChild | WS_TABSTOP},
    {ControlKind::PushButton, 1 /* IDOK */, VL_TEXT("CDateSelectDlg", "Return"), 142, 7, 37, 14, kButton | BS_DEFPUSHBUTTON},
};

const DialogItemTemplate kAboutItems[] = {
    {ControlKind::Static, -1, "128", 11, 17, 20, 20, kChild | SS_ICON},
    {ControlKind::Static, -1, VL_TEXT("CAboutDlg", "Velmora Version 1.0"), 40, 10, 119, 8, kLabel},
    {ControlKind::PushButton, 1 /* IDOK */, VL_TEXT("CAboutDlg", "OK"), 178, 7, 50, 14, kButton | WS_GROUP | BS_DEFPUSHBUTTON},
};

constexpr unsigned kSecretField = kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | ES_PASSWORD;

// The passphrase of an encrypted diary; the prompt says what it is for.
const DialogItemTemplate kPassphraseItems[] = {
    {ControlKind::Static, IDC_PASSPHRASE_PROMPT, "", 7, 7, 206, 8, kLabel},
    {ControlKind::Static, -1, VL_TEXT("CPassphraseDlg", "Passphrase:"), 7, 24, 44, 8, kLabel},
    {ControlKind::Edit, IDC_PASSPHRASE, "", 55, 22, 158, 14, kSecretField},
    {ControlKind::PushButton, 1 /* IDOK */, VL_TEXT("CPassphraseDlg", "OK"), 109, 42, 50, 14, kButton | WS_GROUP | BS_DEFPUSHBUTTON},
    {ControlKind::PushButton, 2 /* IDCANCEL */, VL_TEXT("CPassphraseDlg", "Cancel"), 163, 42, 50, 14, kButton},
};

// A new passphrase, typed twice.
const DialogItemTemplate kNewPassphraseItems[] = {
    {ControlKind::Static, IDC_PASSPHRASE_PROMPT, "", 7, 7, 206, 8, kLabel},
    {ControlKind::Static, -1, VL_TEXT("CNewPassphraseDlg", "Passphrase:"), 7, 24, 44, 8, kLabel},
    {ControlKind::Edit, IDC_PASSPHRASE, "", 55, 22, 158, 14, kSecretField},
    {ControlKind::Static, -1, VL_TEXT("CNewPassphraseDlg", "Again:"), 7, 42, 44, 8, kLabel},
    {ControlKind::Edit, IDC_PASSPHRASE_AGAIN, "", 55, 40, 158, 14, kSecretField},
    {ControlKind::PushButton, 1 /* IDOK */, VL_TEXT("CNewPassphraseDlg", "OK"), 109, 60, 50, 14, kButton | WS_GROUP | BS_DEFPUSHBUTTON},
    {ControlKind::PushButton, 2 /* IDCANCEL */, VL_TEXT("CNewPassphraseDlg", "Cancel"), 163, 60, 50, 14, kButton},
};

constexpr unsigned kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

template <std::size_t N>
constexpr DialogTemplate MakeTemplate(unsigned int id, const char* context, const char* caption, int cx, int cy,
                                      unsigned style, const DialogItemTemplate (&items)[N])
{
    return {id, caption, 0, 0, cx, cy, "MS Sans Serif", 8, style, items, N, context};
}

const DialogTemplate kTemplates[] = {
    MakeTemplate(IDD_VELMORA_DIALOG, "CDiaryDlg", VL_TEXT("CDiaryDlg", "Velmora"), 320, 194, kDialogStyle | WS_VISIBLE | WS_EX_APPWINDOW | WS_THICKFRAME,
                 kMainItems),
    MakeTemplate(IDD_DATE_SELECT, "CDateSelectDlg", VL_TEXT("CDateSelectDlg", "Date Selection"), 186, 113, kDialogStyle, kDateSelectItems),
    MakeTemplate(IDD_ABOUTBOX, "CAboutDlg", VL_TEXT("CAboutDlg", "About Velmora"), 235, 55, kDialogStyle, kAboutItems),
    MakeTemplate(IDD_PASSPHRASE, "CPassphraseDlg", VL_TEXT("CPassphraseDlg", "Passphrase"), 220, 63, kDialogStyle, kPassphraseItems),
    MakeTemplate(IDD_NEW_PASSPHRASE, "CNewPassphraseDlg", VL_TEXT("CNewPassphraseDlg", "New Passphrase"), 220, 81, kDialogStyle, kNewPassphraseItems),
};

struct AccessibleName {
    unsigned int dialogId;
    int controlId;
    const char* name;
};

// Controls whose text is no name and that have no label beside them.
const AccessibleName kAccessibleNames[] = {
    {IDD_VELMORA_DIALOG, IDC_LIST, VL_TEXT("CDiaryDlg", "Diary entries")},
    {IDD_DATE_SELECT, IDC_CALENDAR, VL_TEXT("CDateSelectDlg", "Calendar")},
    {IDD_ABOUTBOX, -1, VL_TEXT("CAboutDlg", "Velmora icon")},
};

}  // namespace

const DialogTemplate* AfxFindDialogTemplate(unsigned int id)
{
    for (const DialogTemplate& t : kTemplates)
        if (t.id == id)
            return &t;
    return nullptr;
}

const char* AfxFindAccessibleName(unsigned int dialogId, int controlId)
{
    for (const AccessibleName& entry : kAccessibleNames) {
        if (entry.dialogId == dialogId && entry.controlId == controlId)
            return entry.name;
    }
    return nullptr;
}
