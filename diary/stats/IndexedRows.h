// A diary's rows with their day index kept up to date: every change made
// through it (Add, Update, Remove, sorting, a journal's replay, a merge)
// changes the index by the entries it touches. The index is counted the
// first time it is asked for, or a slice at a time beforehand (CountSome,
// between a window's events), and afresh when the rows were changed some
// other way (their modification count tells).
#pragma once

#include <memory>
#include <optional>

#include "diary/RowEditor.h"
#include "diary/stats/DayIndex.h"
#include "diary/stats/WordCount.h"

class IndexedRows : public RowEditor {
public:
    explicit IndexedRows(RowEditor& rows) : m_rows(rows) {}

    int RowCount() const override { return m_rows.RowCount(); }
    std::string_view CellText(int row, int column) const override { return m_rows.CellText(row, column); }
    void InsertTop(const CString& strDate, const CString& strTitle, const CString& strText) override;
    bool SetRow(int row, const CString& strDate, const CString& strTitle, const CString& strText) override;
    bool RemoveRow(int row) override;
    void ExchangeRows(int rowA, int rowB) override;
    long long Modifications() const override { return m_rows.Modifications(); }
    void BeginChanges() override { m_rows.BeginChanges(); }
    void EndChanges() override { m_rows.EndChanges(); }

    // The index of the rows as they are now (what is left of it counted
    // first, on every core).
    const DayIndex& Index();
    // Counts up to `rows` more rows; true once the index is whole.
    bool CountSome(int rows);
    bool IndexReady() const { return Tracking() && m_counted == m_rows.RowCount(); }
    // How many times a count started from the first row.
    int FullCounts() const { return m_fullCounts; }

private:
    // Whether the index follows the rows: it holds rows [0, m_counted).
    bool Tracking() const { return m_index && m_seenModifications == m_rows.Modifications(); }
    void Restart();
    long long RowWords(int row);

    RowEditor& m_rows;
    std::optional<DayIndex> m_index;
    std::unique_ptr<WordCounter> m_counter;  // made with the index
    int m_counted = 0;
    long long m_seenModifications = 0;
    int m_fullCounts = 0;
};
