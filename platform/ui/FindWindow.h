// A small modeless find window over its owner: a search field, "Next",
// "Previous", a "Match case" box and a status line. It only reports what
// the user does; the owner searches and says what to show. Enter and F3
// ask for the next match, Shift+Enter and Shift+F3 for the previous one;
// Escape (or the close box) closes it and gives the focus back to the
// owner's control that had it.
#pragma once

#include <functional>
#include <memory>

#include "platform/io/CString.h"

class CWnd;
class QWidget;

class CFindWindow {
public:
    explicit CFindWindow(CWnd* pOwner);
    ~CFindWindow();
    CFindWindow(const CFindWindow&) = delete;
    CFindWindow& operator=(const CFindWindow&) = delete;

    // The owner's control whose top right corner the window takes when there
    // is no room for it beside the owner (by default, the owner's).
    void SetFallbackPlace(CWnd* pControl) { m_pFallback = pControl; }
    // Shows the window (made the first time) and puts the focus in the
    // search field with its text selected.
    void Open();
    // Hides it; the focus goes back to the owner.
    void Close();
    BOOL IsOpen() const;

    // What the user typed, as bytes, and whether case must match.
    CString GetText() const;
    // Puts `text` in the search field as if typed (onChange follows when it
    // differs); the window must be open.
    void SetText(const CString& text);
    BOOL GetMatchCase() const;
    void SetStatus(const CString& text);
    CString GetStatus() const;

    std::function<void()> onChange;  // the text or Match case changed
    std::function<void()> onNext;
    std::function<void()> onPrevious;
    std::function<void()> onClose;

    // The window, once made (for tests).
    QWidget* Widget() const;

private:
    struct Impl;
    CWnd* m_pOwner;
    CWnd* m_pFallback = nullptr;
    std::unique_ptr<Impl> m_pImpl;
};
