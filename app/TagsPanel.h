// The Tags window of the main dialog: the diary's tags counted from the
// list a slice at a time between the user's input, a choice of tags found
// through Find, and a tag renamed (or merged) as one edit.
#pragma once

#include <memory>

#include "diary/tags/TagList.h"
#include "platform/ui/IdleTask.h"
#include "platform/ui/TagsWindow.h"

class CDiaryDlg;

class CTagsPanel {
public:
    explicit CTagsPanel(CDiaryDlg& dlg);

    // Shows the window and counts the tags of the list as it is now.
    void Open();
    CTagsWindow& Window() { return m_window; }
    // Whether the tags are still being counted.
    bool Counting() const { return m_tally != nullptr; }
    // After an edit of the list: counted again while the window is open.
    void ListEdited();

private:
    void Recount();
    bool CountSlice();
    void Chosen();
    void Rename();

    CDiaryDlg& m_dlg;
    CTagsWindow m_window;
    CIdleTask m_counting;
    std::unique_ptr<TagTally> m_tally;
    int m_nextRow = 0;
    long long m_version = -1;  // the list's modification count the count started at
    CString m_strDone;         // what the last rename did, told beside the count
};
