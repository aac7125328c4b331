// The diary's rows without a list control, in the list's order (the top row
// first), with the same edits the window makes: for the command line, the
// tests and whatever else works on a diary without a window.
#pragma once

#include <deque>
#include <vector>

#include "diary/DiaryFormat.h"
#include "diary/RowEditor.h"

class DiaryRows : public RowEditor {
public:
    DiaryRows() = default;
    explicit DiaryRows(const std::vector<DiaryEntryText>& entries) : m_rows(entries.begin(), entries.end()) {}

    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    std::string_view CellText(int row, int column) const override;
    void InsertTop(const CString& strDate, const CString& strTitle, const CString& strText) override;
    bool SetRow(int row, const CString& strDate, const CString& strTitle, const CString& strText) override;
    bool RemoveRow(int row) override;
    void ExchangeRows(int rowA, int rowB) override;
    long long Modifications() const override { return m_modifications; }

    const DiaryEntryText& Row(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    std::vector<DiaryEntryText> ToVector() const { return {m_rows.begin(), m_rows.end()}; }
    // The duplicate test of Add: a row with the same date and title, as bytes.
    bool HasDateAndTitle(std::string_view date, std::string_view title) const;

private:
    // A deque: a new top row costs the same with a million rows as with ten.
    std::deque<DiaryEntryText> m_rows;
    long long m_modifications = 0;
};
