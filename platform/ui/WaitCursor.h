// CWaitCursor: the busy cursor over the program's windows for the life of
// the object, for work the user waits for (deriving a key takes a second).
#pragma once

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
