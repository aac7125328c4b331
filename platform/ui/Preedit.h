// What an input method (ibus, fcitx: Chinese, Japanese, Korean) is still
// composing in a field, its pre-edit, is the user's text as well: it is
// committed when the field is read (Add, Update, ...) or left (Tab, a
// click elsewhere), so that nothing typed is lost on the way.
#pragma once

class QWidget;

// Follows the pre-edit of `edit` (a line or text edit).
void AfxTrackPreedit(QWidget* edit);
// Commits a pre-edit `edit` holds, through the input method when it does
// so, else as the text composed so far. True when there was one.
bool AfxCommitPreedit(QWidget* edit);
