// The changes a diary's rows undergo, whoever keeps them (the window's list
// or plain rows): what the journal records and what its replay makes again.
#pragma once

#include <string_view>
#include <vector>

#include "diary/DiaryFormat.h"
#include "diary/EditJournal.h"

class RowEditor {
public:
    virtual ~RowEditor() = default;
    virtual int RowCount() const = 0;
    virtual std::string_view CellText(int row, int column) const = 0;
    // A new top row, as Add puts it.
    virtual void InsertTop(const CString& strDate, const CString& strTitle, const CString& strText) = 0;
    // False when `row` names no row.
    virtual bool SetRow(int row, const CString& strDate, const CString& strTitle, const CString& strText) = 0;
    virtual bool RemoveRow(int row) = 0;
    // Exchanges all texts of two rows.
    virtual void ExchangeRows(int rowA, int rowB) = 0;
    // Counts every change to the rows (texts set, rows added, removed or
    // exchanged): equal counts, no change between them.
    virtual long long Modifications() const = 0;
    // Around many changes at once (a replay, a merge): whoever shows the
    // rows hears of them once, at the end.
    virtual void BeginChanges() {}
    virtual void EndChanges() {}
};

// The rows top row first, as copies.
std::vector<DiaryEntryText> RowsTopFirst(const RowEditor& rows);
// Puts `topFirst` in place of the rows. The rows are positions: texts go
// into the rows that are there (a row whose texts are the same is left
// alone), the surplus is removed from the bottom or added at the top.
void ReplaceRows(RowEditor& rows, const std::vector<DiaryEntryText>& topFirst);

// The column click: sorts ascending by the column, or reverses a list that
// stands ascending already (see ColumnOrder).
void SortRowsByColumn(RowEditor& rows, int column);

// Makes the journal's edits again, in order; an edit naming a row that is
// not there is skipped. Returns how many were made.
int ReplayEdits(const std::vector<JournalEdit>& edits, RowEditor& rows);
