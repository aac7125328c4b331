// Resource and control ids of Velmora.
#pragma once

// Dialog templates.
#define IDD_ABOUTBOX 100
#define IDD_VELMORA_DIALOG 102
#define IDD_DATE_SELECT 130
#define IDD_PASSPHRASE 131
#define IDD_NEW_PASSPHRASE 132

// Strings.
#define IDS_ABOUTBOX 101
#define IDP_SOCKETS_INIT_FAILED 103
#define IDS_FIND 104
#define IDS_ENCRYPT_DIARY 105
#define IDS_CHANGE_PASSPHRASE 106
#define IDS_REMOVE_ENCRYPTION 107
#define IDS_TAGS 112
#define IDS_STATISTICS 108
#define IDS_ON_THIS_DAY 109

// Icon.
#define IDR_MAINFRAME 128

// Controls of the main dialog.
#define IDC_LIST 1000
#define IDC_ADD 1001
#define IDC_UPDATE 1002
#define IDC_REMOVE 1003
#define IDC_HELP_BUTTON 1004
#define IDC_DATE 1006
#define IDC_TEXT 1007
#define IDC_CLEAR 1008
#define IDC_SELECT 1009
#define IDC_ENTRIES 1010
#define IDC_TITLE 1012
#define IDC_OUTPUT 1013
#define IDC_FOOTER 1045

// Controls of the date selection dialog.
#define IDC_CALENDAR 1053

// Controls of the passphrase dialogs.
#define IDC_PASSPHRASE_PROMPT 1060
#define IDC_PASSPHRASE 1061
#define IDC_PASSPHRASE_AGAIN 1062

// System menu commands: the About box, Find, encryption, tags, the diary at a glance.
#define IDM_ABOUTBOX 0x0010
#define IDM_FIND 0x0020
#define IDM_ENCRYPT_DIARY 0x0030
#define IDM_CHANGE_PASSPHRASE 0x0040
#define IDM_REMOVE_ENCRYPTION 0x0050
#define IDM_TAGS 0x0080
#define IDM_STATISTICS 0x0060
#define IDM_ON_THIS_DAY 0x0070

// Commands of the main dialog's accelerators.
#define ID_EDIT_FIND 32771
#define ID_EDIT_FIND_NEXT 32772
#define ID_EDIT_FIND_PREVIOUS 32773
