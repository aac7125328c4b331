// The program's resources as data: dialog templates, the string table and
// icons, the way resources are part of a program file. Plain data with no
// dependency: the framework layer above reads them, the program supplies them.
#pragma once

#include <cstddef>

// Marks a text the user reads, for the catalogues of other languages
// (lupdate collects it); the text itself stays what it is. `context` is
// the dialog or menu the text belongs to: accelerators are unique in it.
#define VL_TEXT(context, text) text

// Window and control styles of dialog templates.
enum DialogStyle : unsigned {
    WS_POPUP = 1u << 0,
    WS_VISIBLE = 1u << 1,
    WS_CAPTION = 1u << 2,
    WS_SYSMENU = 1u << 3,
    DS_MODALFRAME = 1u << 4,
    DS_SETFONT = 1u << 5,
    WS_TABSTOP = 1u << 6,
    WS_GROUP = 1u << 7,
    WS_BORDER = 1u << 8,
    WS_CHILD = 1u << 9,
    ES_READONLY = 1u << 10,
    ES_AUTOHSCROLL = 1u << 11,
    ES_MULTILINE = 1u << 12,
    ES_WANTRETURN = 1u << 13,
    LVS_REPORT = 1u << 14,
    LVS_SINGLESEL = 1u << 15,
    BS_DEFPUSHBUTTON = 1u << 16,
    SS_ICON = 1u << 17,
    WS_EX_APPWINDOW = 1u << 18,
    WS_THICKFRAME = 1u << 19,  // the user may make the dialog larger
    // Where a control goes when its dialog is made larger: it keeps its
    // distance to the right or bottom edge, or grows with the dialog.
    DL_MOVE_X = 1u << 20,
    DL_MOVE_Y = 1u << 21,
    DL_SIZE_X = 1u << 22,
    DL_SIZE_Y = 1u << 23,
    ES_PASSWORD = 1u << 24,  // shows a mark for each character typed
};

enum class ControlKind { Edit,
                         PushButton,
                         Static,
                         ListView,
                         MonthCalendar };

struct DialogItemTemplate {
    ControlKind kind;
    int id;            // -1 for static texts nobody addresses
    const char* text;  // caption, or for an SS_ICON static the icon id as decimal text
    int x, y, cx, cy;  // dialog units
    unsigned style;
};

struct DialogTemplate {
    unsigned int id;
    const char* caption;
    int x, y, cx, cy;  // dialog units
    const char* fontName;
    int pointSize;
    unsigned style;
    const DialogItemTemplate* items;
    std::size_t itemCount;
    const char* context;  // of its texts in the catalogues (VL_TEXT)
};

// Looked up by the layer; defined by the program's resources.
const DialogTemplate* AfxFindDialogTemplate(unsigned int id);
const char* AfxFindStringResource(unsigned int id);
// The catalogue context of a string (VL_TEXT), or "" when there is none.
const char* AfxFindStringContext(unsigned int id);
// XPM image of an icon at the given pixel size (32 or 16), or nullptr.
const char* const* AfxFindIconImage(unsigned int id, int size);
// The name assistive technology gives a control that has no text or label
// of its own, or nullptr.
const char* AfxFindAccessibleName(unsigned int dialogId, int controlId);
// PNG images of the program's window icon at the sizes the desktop uses (16 to 256
// pixels), smallest first; generated at build time from packaging/icons.
struct IconPng {
    int size;
    const unsigned char* bytes;
    std::size_t length;
};
const IconPng* AfxFindIconPngs(unsigned int id, std::size_t* count);
