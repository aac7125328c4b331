// A field written in Hebrew, Arabic or Persian reads right to left in any
// window, and a Latin one left to right in a mirrored window: a field takes
// its direction from its text's first strong letter, and from the window
// while it is empty.
#pragma once

class QLineEdit;
class QPlainTextEdit;

void AfxFollowTextDirection(QLineEdit* edit);
void AfxFollowTextDirection(QPlainTextEdit* edit);
