// A small modeless window over its owner listing names with a count each
// (the diary's tags): sorted by count or by name with a click on a heading,
// filtered as the user types, one or several chosen (Ctrl+click), and a
// "Rename..." button. It only reports what the user does; the owner says
// what to list.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/io/CString.h"

class CWnd;
class QWidget;

class CTagsWindow {
public:
    struct Item {
        CString strName;
        int nCount = 0;
    };

    explicit CTagsWindow(CWnd* pOwner);
    ~CTagsWindow();
    CTagsWindow(const CTagsWindow&) = delete;
    CTagsWindow& operator=(const CTagsWindow&) = delete;

    // Shows the window (made the first time) with the focus in the filter.
    void Open();
    void Close();
    BOOL IsOpen() const;
    // Brings the open window back to the front (after another took it).
    void Activate();

    // Puts `items` in place of the list, in one change; the filter, the sort
    // and the chosen names (those still there) stay.
    void SetItems(const std::vector<Item>& items);
    // The chosen names, in the order shown.
    std::vector<CString> GetChosen() const;
    // The names shown (those the filter lets through), in the order shown.
    std::vector<CString> GetShown() const;
    void SetStatus(const CString& text);
    CString GetStatus() const;

    std::function<void()> onChoose;  // the user chose other names
    std::function<void()> onRename;  // "Rename..." with a name chosen

    // The window, once made (for tests).
    QWidget* Widget() const;

private:
    struct Impl;
    CWnd* m_pOwner;
    std::unique_ptr<Impl> m_pImpl;
};
