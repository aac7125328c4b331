// CDiaryDlg: Velmora's main dialog. Its list control is the diary while the
// program runs; the field record (m_strDate, m_strTitle, m_strText,
// m_nEntries) carries every entry between the edit fields, the list, the
// diary file and the report.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/ListRows.h"
#include "diary/DiaryFormat.h"
#include "diary/DiarySession.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CMonthCalCtrl.h"
#include "platform/ui/IdleTask.h"
#include "res/resource.h"

class CTextOutStream;
class CEntryFinder;
class CTagsPanel;
class CFiguresWindow;
class CPickWindow;

// One column of the entry list; its position in g_columns is its index.
struct ColumnDef {
    const char* pszHeading;
    int nFormat;
};

extern const ColumnDef g_columns[3];

class CDiaryDlg : public CDialog {
public:
    explicit CDiaryDlg(CWnd* pParent = nullptr);
    ~CDiaryDlg() override;

    enum { IDD = IDD_VELMORA_DIALOG };

    CString m_strReportFile;
    CListCtrl m_list;
    CString m_strText;
    CString m_strDate;
    int m_nEntries;
    CString m_strTitle;
    HICON m_hIcon;

    // Entry list operations.
    void SetupColumns();
    void AutoSizeColumns();
    void RefreshEntryCount();
    void CopyRowToFields(int nRow);
    void InsertRowFromFields();
    void ClearFields();
    void ReverseRows();
    void ExchangeRows(int nRowA, int nRowB);

    // The diary file.
    void LoadDiary();
    void SaveDiary();
    // The session manager's request to save: saved as at the end, and the
    // run goes on.
    BOOL OnQueryEndSession();

    // Column sorting.
    void OnColumnClickList(NMHDR* pNMHDR, LRESULT* pResult);
    void SortByColumn(int nColumn);

    // Whole-file helpers and the HTML report.
    CString LoadTextFile(CString strFileName);
    int SaveTextFile(CString strFileName, CString strText);
    // A file written from parts one after the other, as SaveTextFile writes one.
    int SaveTextParts(const CString& strFileName, const std::vector<std::string_view>& parts);
    void OnOutput();
    void GenerateReport();

    // Editing commands.
    void OnAdd();
    void AddEntry();
    BOOL IsDuplicateEntry();
    void OnUpdate();
    void UpdateEntry();
    void OnRemove();
    void RemoveEntry();
    void OnClickList(NMHDR* pNMHDR, LRESULT* pResult);

    // Date selection.
    void OnSelect();
    void SelectDate();

    // Help.
    void OnHelp();

    // The encrypted diary: the system menu's items, and Output's question.
    void OnEncryptDiary();
    void OnChangePassphrase();
    void OnRemoveEncryption();
    bool PlainReportAllowed();

    // Find: Ctrl+F and the system menu, F3 and Shift+F3.
    void SetUpFind();
    void OnFind();
    void OnFindNext();
    void OnFindPrevious();
    CEntryFinder& Finder();
    // Tags: the system menu's item and its window; a rename made on the
    // list as one edit, journaled, the columns fitted once.
    void SetUpTags();
    void OnTags();
    CTagsPanel& Tags();
    DiarySession::TagRename RenameTag(const CString& strOld, const CString& strNew);

    // The diary at a glance: the system menu's Statistics and On this day,
    // and the date dialog's marks of written days.
    void SetUpGlance();
    void OnStatistics();
    void OnOnThisDay();
    CalendarDayMarks WrittenDayMarks();
    CFiguresWindow* StatisticsWindow() const { return m_pStatistics.get(); }
    CPickWindow* OnThisDayWindow() const { return m_pOnThisDay.get(); }
    // Whether the day index is whole (counted between events after the start).
    bool DaysCounted() const { return m_session.DaysReady(); }

    // Window.
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    void OnDestroy();

    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

private:
    // Puts the text of "vl.dat" as read into the list, each entry where the
    // field record would have put it (the session's loader).
    DiarySession::Loaded InsertEntriesRead(std::string&& text, bool bHashWanted);
    // What the session found and did, told in boxes.
    void TellOpening(const DiarySession::Opening& opening);
    void TellSaving(const DiarySession::Saving& saving);
    // Each change to the rows goes to the journal before its handler returns.
    void RecordEdit(const JournalEdit& edit);
    void TellNotRecorded();
    void Notify(const CString& strText);
    // The system menu's encryption items for the diary as it is now.
    void ShowEncryptionItems();
    bool OnEncryptionCommand(UINT nCommand);
    bool MayRekey();
    void RekeyDiary(std::shared_ptr<const DiaryCodec> codec, const CString& strDone);
    // A key from a new passphrase, asked twice; none when the user cancels
    // or the key cannot be made (told, ending with `strNotDone`).
    std::shared_ptr<const DiaryCodec> CodecForNewPassphrase(const CString& strAsk, const CString& strNotDone);

    // The list as the diary core edits it, and the run of the diary on it.
    ListRows m_listRows{m_list};
    DiarySession m_session{m_listRows};
    bool m_bCannotSave = false;
    std::unique_ptr<CEntryFinder> m_pFinder;  // made when Find is first used
    std::unique_ptr<CTagsPanel> m_pTags;      // made when Tags is first used
    // An encrypted diary that was not opened at start: nothing is saved.
    bool m_bLeftUnopened = false;

    // The glance windows, made when first opened, follow every edit.
    bool OnGlanceCommand(UINT nCommand);
    void RefreshGlance();
    void ShowStatistics();
    void ShowOnThisDay();
    // Selects the top row of the day, as a keyboard move does.
    void SelectFirstOfDay(const CString& strDate);
    // Counts the day index between events after the start.
    void StartCountingDays();
    std::unique_ptr<CFiguresWindow> m_pStatistics;
    std::unique_ptr<CPickWindow> m_pOnThisDay;
    CIdleTask m_dayCount;
};
